/*
 * Provides a mixer that makes no sound but logs what it is asked to play, pause, resume and stop,
 * and the component that plays clips through the scene's mixer. The source holds one voice id,
 * with 0 for none, and hands it back to the mixer for later calls. One-shots bypass that id.
 * Without a mixer in the scene's services, the source's calls make no sound and isPlaying is
 * false.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <fstream>

#include "engine/object/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"

namespace tp {

std::shared_ptr<AudioClip> SilentMixer::LoadClip(const std::string& path) {
    // The insert succeeds once per path, so a missing or unreadable sound is warned about only on
    // its first load.
    if (_assetRoot && _checked.insert(path).second) {
        const auto file = Resources(*_assetRoot).Resolve(path, {".ogg", ".wav"});
        if (!file) {
            Log::Warning("Sound \"" + path + "\" not found under " + _assetRoot->string() +
                         " (no .ogg or .wav); it plays nothing.");
        } else {
            // Nothing is decoded here, but a file that is no sound at all is told as the
            // sound device would tell it.
            char head[12] = {};
            std::ifstream in(*file, std::ios::binary);
            in.read(head, sizeof head);
            // gcount gives the bytes really read: fewer than 12 for a short file, 0 if it didn't
            // open, and both then fail the tests below as far as their bytes are lacking.
            const std::string_view bytes(head, static_cast<size_t>(in.gcount()));
            // The size test must come first, because substr(8, 4) throws on fewer than 8 bytes.
            const bool wav =
                bytes.size() == 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
            const bool ogg = bytes.substr(0, 4) == "OggS";
            if (!(file->extension() == ".wav" ? wav : ogg))
                Log::Warning("Sound " + file->string() + " cannot be read (not " +
                             (file->extension() == ".wav" ? "a WAV" : "an Ogg Vorbis") +
                             " file); it plays nothing.");
        }
    }
    // A clip is returned even after a warning, and each load gets its own handle, also for a path
    // loaded before.
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->handle = _nextClip++;
    clip->lengthSeconds = 1.0f;
    return clip;
}

VoiceId SilentMixer::Play(const AudioClip& clip, bool loop, float /*pitch*/, float /*volume*/) {
    const VoiceId id = _nextVoice++;
    // Only loops are kept as voices. A sound played once is logged and counts as over at once, so
    // IsPlaying is false for its id and a later Stop logs nothing.
    if (loop) _voices.push_back({id, clip.name, loop, false});
    _events.push_back({"play", clip.name, loop, id});
    return id;
}

void SilentMixer::Pause(VoiceId voice) {
    for (auto& v : _voices)
        if (v.id == voice) {
            v.paused = true;
            _events.push_back({"pause", v.clip, v.loop, voice});
        }
}

void SilentMixer::Resume(VoiceId voice) {
    for (auto& v : _voices)
        if (v.id == voice) {
            v.paused = false;
            _events.push_back({"resume", v.clip, v.loop, voice});
        }
}

void SilentMixer::Stop(VoiceId voice) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == _voices.end()) return;
    _events.push_back({"stop", it->clip, it->loop, voice});
    _voices.erase(it);
}

bool SilentMixer::IsPlaying(VoiceId voice) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [voice](const Voice& v) { return v.id == voice && !v.paused; });
}

int SilentMixer::CountPlays(const std::string& clip) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const Event& e) {
        return e.action == "play" && e.clip == clip;
    }));
}

AudioMixer* AudioSource::Mixer() const {
    return scene().Services().audio;
}

void AudioSource::Play() {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    // Playing again restarts: the old voice is stopped first, since its id is about to be
    // overwritten and could no longer be reached.
    if (_voice != 0) mixer->Stop(_voice);
    _voice = clip ? mixer->Play(*clip, loop, pitch, volume) : 0;
}

void AudioSource::Pause() {
    // The id is kept while paused, so UnPause can resume the same voice.
    if (AudioMixer* mixer = Mixer(); mixer != nullptr && _voice != 0) mixer->Pause(_voice);
}

void AudioSource::UnPause() {
    if (AudioMixer* mixer = Mixer(); mixer != nullptr && _voice != 0) mixer->Resume(_voice);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer(); mixer != nullptr && _voice != 0) mixer->Stop(_voice);
    // Forgotten even when there is no mixer, so a second Stop does nothing.
    _voice = 0;
}

bool AudioSource::isPlaying() const {
    AudioMixer* mixer = Mixer();
    return mixer != nullptr && _voice != 0 && mixer->IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // The returned id is dropped, so Pause, Stop and disabling the source don't reach a one-shot.
    // The volumes multiply: 0.5 with a scale of 0.5 plays at 0.25.
    if (AudioMixer* mixer = Mixer()) mixer->Play(oneShot, false, pitch, volume * volumeScale);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace tp
