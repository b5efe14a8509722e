/*
 * Maps sound types to clips and plays them on three sources: one shared by one-shot and looping
 * effects, two for music. Callers reach the player through a weak static handle, filled by Start
 * or by a search of the scene. The type-to-clip map is built at Start, or earlier if a lookup
 * comes first.
 */
#include "game/views/SoundCR.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

tp::Weak<SoundCR> SoundCR::s_instance;

SoundCR* SoundCR::Instance(tp::Scene& scene) {
    // The search by name runs only while the handle is empty, for instance before Start has run.
    if (SoundCR* held = s_instance.Get()) return held;
    tp::GameObject* object = scene.Find("SoundCR");
    if (object != nullptr) s_instance = tp::Weak<SoundCR>(object->GetComponent<SoundCR>());
    return s_instance.Get();
}

void SoundCR::Start() {
    s_instance = tp::Weak<SoundCR>(this);
    BuildMap();
}

void SoundCR::BuildMap() {
    // The map holds its own shared pointers, so a clip assigned to an AC_ field later is not heard
    // until the map is rebuilt.
    _DicAC = {{SoundType::BGM1, AC_BGM1},    {SoundType::Opening, AC_Opening}, {SoundType::Text, AC_Text},
              {SoundType::Noize, AC_Noize},  {SoundType::Put, AC_Put},         {SoundType::Button, AC_Button},
              {SoundType::Result, AC_Result}};
}

const std::map<SoundType, std::shared_ptr<tp::AudioClip>>& SoundCR::DicAC() {
    if (_DicAC.empty()) BuildMap();
    return _DicAC;
}

std::shared_ptr<tp::AudioClip> SoundCR::GetAudioClip(SoundType type) {
    const auto& map = DicAC();
    auto it = map.find(type);
    // A type without an entry gives null, as does one whose clip was never assigned.
    return it != map.end() ? it->second : nullptr;
}

void SoundCR::PlayOneShot(SoundType type) {
    const auto& map = DicAC();
    if (auto it = map.find(type); it != map.end()) PlayOneShot(it->second);
}

void SoundCR::PlayOneShot(const std::shared_ptr<tp::AudioClip>& clip) {
    if (Audio_SE == nullptr || !clip) return;
    // SELoopStart uses this same source and leaves loop on, so it is reset before a single effect.
    Audio_SE->loop = false;
    Audio_SE->pitch = 1.0f;
    Audio_SE->PlayOneShot(*clip);
}

void SoundCR::SELoopStart(SoundType type) {
    if (Audio_SE == nullptr) return;
    Audio_SE->loop = true;
    Audio_SE->clip = GetAudioClip(type);
    Audio_SE->Play();
}

void SoundCR::SELoopEnd() {
    if (Audio_SE == nullptr) return;
    Audio_SE->loop = false;
    Audio_SE->Stop();
}

// The second argument's type picks the overload: PlayBGM(type, 1) loops on the second channel,
// while PlayBGM(type, true) loops on the first. Any index other than 0 means the second channel.
void SoundCR::PlayBGM(SoundType type, int audioIndex) {
    tp::AudioSource* source = GetAudioSourceBGM(audioIndex);
    if (source == nullptr) return;
    source->clip = GetAudioClip(type);
    source->loop = true;
    source->Play();  // always from the beginning
}

void SoundCR::PlayBGM(SoundType type, bool loop) {
    if (Audio_BGM == nullptr) return;
    Audio_BGM->clip = GetAudioClip(type);
    Audio_BGM->loop = loop;
    Audio_BGM->Play();
}

bool SoundCR::BGMIsPlaying(int audioIndex) const {
    const tp::AudioSource* source = GetAudioSourceBGM(audioIndex);
    return source != nullptr && source->isPlaying();
}

void SoundCR::StopBGM(int index) {
    if (tp::AudioSource* source = GetAudioSourceBGM(index)) source->Pause();
}
