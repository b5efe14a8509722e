#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Background.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace tp {

// Sound through SDL_mixer. A WAV is loaded whole and each voice of it takes a
// free mixing channel, so one-shots overlap each other and the looping music;
// the channels grow when all are busy. An Ogg (the long music) is streamed from
// its file instead, so it costs neither the memory of minutes of decoded sound
// nor a decoding pause at the start; only one streams at a time, and playing
// another replaces it. Pitch is not supported by SDL_mixer and is ignored.
class SdlMixer final : public AudioMixer {
public:
    // Opens the sound device; nothing when there is none, with a log line (or
    // the line in `problem` when given, for an opening on another thread).
    static std::unique_ptr<SdlMixer> Open(const std::filesystem::path& assetRoot,
                                          std::string* problem = nullptr);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // "Sounds/Text" is assets/Sounds/Text.ogg or .wav; a missing or unreadable
    // one is a clip with handle 0 (logged once) that plays nothing.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;

    // A sound read from its file, not yet the mixer's. `problem` says why it is empty.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
        float lengthSeconds = 0.0f;
        std::string problem;
    };
    // Reads the sound at that file; touches nothing of the mixer, so it may run
    // on another thread than the calls that play.
    static Decoded Decode(const std::filesystem::path& file);
    // Makes a decoded sound a clip of this mixer (an empty one: a clip with handle 0).
    std::shared_ptr<AudioClip> AddClip(const std::string& path, Decoded decoded);
    const Resources& Assets() const { return _resources; }
    VoiceId Play(const AudioClip& clip, bool loop, float pitch, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    explicit SdlMixer(const std::filesystem::path& assetRoot);
    // The channel still playing this voice, or -1 when it has ended or was replaced.
    int ChannelOf(VoiceId voice) const;
    VoiceId PlayStreamed(const AudioClip& clip, _Mix_Music* music, bool loop, float volume);

    struct Loaded {
        Mix_Chunk* chunk = nullptr;   // a sound in memory, or
        _Mix_Music* music = nullptr;  // one streamed from its file; owned
    };

    Resources _resources;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    std::vector<Loaded> _loaded;         // by clip handle - 1
    VoiceId _streamedVoice = 0;          // the voice of the streamed clip, while it is the one streaming
    std::vector<VoiceId> _channelVoice;  // the voice each channel last started
    std::unordered_map<VoiceId, int> _voiceChannel;
    VoiceId _nextVoice = 1;
};

// When the window's sound device is opened and its clips decoded.
enum class SoundLoading {
    // On a helper thread, in the order the clips are asked for. Nothing waits for
    // it: a clip played before it is ready starts once it is (a one-shot that
    // would come late is dropped instead), and plays nothing if it cannot be read.
    Background,
    // At the first play of each clip, on the calling thread: where there are no
    // threads (the browser, which also opens sound only after a tap).
    AtFirstPlay,
};
inline SoundLoading DefaultSoundLoading() {
    return HasBackgroundThreads() ? SoundLoading::Background : SoundLoading::AtFirstPlay;
}

// The window's sound: SDL_mixer when a sound device opens, otherwise silence.
// Loading a clip only finds its file (a missing one is logged at once); the
// device (probing for one can take a tenth of a second on a machine without
// sound) and the decoding follow `loading`, so the first frame waits for
// neither. Call after the video is set up.
std::unique_ptr<AudioMixer> OpenSound(const std::filesystem::path& assetRoot,
                                      SoundLoading loading = DefaultSoundLoading());
// The same with the device opened by `open` (tests: a device slow to come).
using SoundDeviceOpener = std::function<std::unique_ptr<SdlMixer>(std::string* problem)>;
std::unique_ptr<AudioMixer> OpenSound(const std::filesystem::path& assetRoot, SoundLoading loading,
                                      SoundDeviceOpener open);

}  // namespace tp
