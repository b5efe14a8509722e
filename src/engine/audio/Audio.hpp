#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Component.hpp"

namespace tp {

// A loaded sound. The mixer that loaded it keeps its samples; the clip is a handle.
struct AudioClip {
    std::string name;          // the resource path, e.g. "Sounds/Text"
    std::uint32_t handle = 0;  // the mixer's own id; 0 for a clip with no sound data
    float lengthSeconds = 0.0f;
};

using VoiceId = std::uint32_t;  // 0 is no voice

// What the backend's sound device offers the engine. Voices started with loop
// play until stopped; the others end by themselves.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Loads "Sounds/Text" from the resources; a clip with handle 0 when there is no such sound.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path) = 0;
    virtual VoiceId Play(const AudioClip& clip, bool loop, float pitch, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // A sound that was on its way when its clip was loaded (a browser fetches the
    // long music after the game has started) is in the asset folder now: voices
    // that waited for it start. Mixers that never wait for a file ignore it.
    virtual void SoundArrived(const std::string& path) { (void)path; }
};

// The mixer of the headless runs, of a machine without sound, and of the tests: plays
// nothing, counts every play by clip and remembers the latest calls.
class SilentMixer final : public AudioMixer {
public:
    // Events kept: a run of days types millions of characters, each a sound.
    static constexpr std::size_t kEventsKept = 4096;

    SilentMixer() = default;
    // Checks each clip against the asset folder, so that a missing sound is reported
    // (once) even where nothing is heard.
    explicit SilentMixer(std::filesystem::path assetRoot) : _assetRoot(std::move(assetRoot)) {}

    struct Event {
        std::string action;  // "play", "pause", "resume", "stop"
        std::string clip;
        bool loop = false;
        VoiceId voice = 0;
    };

    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, bool loop, float pitch, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // The latest calls, oldest first: all of them up to kEventsKept, then at least that many.
    const std::vector<Event>& Events() const { return _events; }
    // Plays of the clip since the start or the last ClearEvents, however many.
    int CountPlays(const std::string& clip) const;
    void ClearEvents() {
        _events.clear();
        _plays.clear();
    }

private:
    struct Voice {
        VoiceId id;
        std::string clip;
        bool loop;
        bool paused;
    };
    std::vector<Voice> _voices;  // looping voices still alive; one-shots end at once
    void Record(Event event);

    std::vector<Event> _events;
    std::map<std::string, int, std::less<>> _plays;
    VoiceId _nextVoice = 1;
    std::uint32_t _nextClip = 1;
    std::optional<std::filesystem::path> _assetRoot;
    std::set<std::string, std::less<>> _checked;
};

// A sound emitter on an object, as a phone platform offers it: one main voice
// (Play, Pause, Stop) plus one-shots that overlap each other and the main voice.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;

    // Starts the clip from its beginning on the main voice.
    void Play();
    // Pauses the main voice; Play starts over, UnPause continues.
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

protected:
    void OnDisable() override;

private:
    AudioMixer* Mixer() const;
    VoiceId _voice = 0;
};

}  // namespace tp
