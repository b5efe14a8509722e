#pragma once

#include <map>
#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/object/Object.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class Scene;
}

// The game's one sound player: an effects source and two looping music channels.
class SoundCR : public tp::Component {
public:
    tp::AudioSource* Audio_SE = nullptr;
    tp::AudioSource* Audio_BGM = nullptr;    // music channel 0
    tp::AudioSource* Audio_BGM02 = nullptr;  // music channel 1
    std::shared_ptr<tp::AudioClip> AC_BGM1, AC_Opening, AC_Text, AC_Noize, AC_Put, AC_Button, AC_Result;

    // The held player; when absent or destroyed, the component of the object named "SoundCR".
    static SoundCR* Instance(tp::Scene& scene);
    static SoundCR* Instance() { return s_instance.Get(); }

    const std::map<SoundType, std::shared_ptr<tp::AudioClip>>& DicAC();
    std::shared_ptr<tp::AudioClip> GetAudioClip(SoundType type);
    void PlayOneShot(SoundType type);
    void PlayOneShot(const std::shared_ptr<tp::AudioClip>& clip);
    void SELoopStart(SoundType type);
    void SELoopEnd();
    tp::AudioSource* GetAudioSourceBGM(int index) const { return index == 0 ? Audio_BGM : Audio_BGM02; }
    void PlayBGM(SoundType type, int audioIndex);
    void PlayBGM(SoundType type) { PlayBGM(type, 0); }
    void PlayBGM(SoundType type, bool loop);
    bool BGMIsPlaying(int audioIndex) const;
    bool BGMIsPlaying() const { return BGMIsPlaying(0); }
    // Pauses the channel; a later PlayBGM starts over.
    void StopBGM(int index);
    void StopBGM() { StopBGM(0); }

protected:
    void Start() override;

private:
    void BuildMap();
    std::map<SoundType, std::shared_ptr<tp::AudioClip>> _DicAC;
    static tp::Weak<SoundCR> s_instance;
};
