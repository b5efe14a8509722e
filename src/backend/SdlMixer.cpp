#include "backend/SdlMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/sys/Background.hpp"
#include "engine/sys/Log.hpp"

namespace tp {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 64;

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(const std::filesystem::path& assetRoot, std::string* problem) {
    auto report = [problem](const char* error) {
        const std::string line = std::string("No sound device (") + error + "); the game plays silently.";
        if (problem != nullptr)
            *problem = line;
        else
            Log::Info(line);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The music's own rate: streamed music then needs no resampling, whose
    // restart where the music loops would leave a small click.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        report(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixer>(new SdlMixer(assetRoot));
}

SdlMixer::SdlMixer(const std::filesystem::path& assetRoot) : _resources(assetRoot) {
    _channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const Loaded& loaded : _loaded) {
        if (loaded.chunk != nullptr) Mix_FreeChunk(loaded.chunk);
        if (loaded.music != nullptr) Mix_FreeMusic(loaded.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixer::LoadClip(const std::string& path) {
    if (auto it = _clips.find(path); it != _clips.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    _clips.emplace(path, clip);
    const auto file = _resources.Resolve(path, {".ogg", ".wav"});
    if (!file) {
        Log::Warning("Sound \"" + path + "\" not found under " + _resources.Root().string() +
                     " (no .ogg or .wav); it plays nothing.");
        return clip;
    }
    if (file->extension() == ".ogg") {
        Mix_Music* music = Mix_LoadMUS(file->c_str());
        if (music == nullptr) {
            Log::Warning("Sound " + file->string() + " cannot be read (" + Mix_GetError() +
                         "); it plays nothing.");
            return clip;
        }
        _loaded.push_back({nullptr, music});
        clip->handle = static_cast<std::uint32_t>(_loaded.size());
#if SDL_MIXER_MAJOR_VERSION > 2 || (SDL_MIXER_MAJOR_VERSION == 2 && SDL_MIXER_MINOR_VERSION >= 6)
        if (const double seconds = Mix_MusicDuration(music); seconds > 0.0)
            clip->lengthSeconds = static_cast<float>(seconds);
#endif
        return clip;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (chunk == nullptr) {
        Log::Warning("Sound " + file->string() + " cannot be read (" + Mix_GetError() +
                     "); it plays nothing.");
        return clip;
    }
    _loaded.push_back({chunk, nullptr});
    clip->handle = static_cast<std::uint32_t>(_loaded.size());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0 && channels > 0) {
        const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        clip->lengthSeconds = static_cast<float>(chunk->alen / bytesPerSecond);
    }
    return clip;
}

VoiceId SdlMixer::Play(const AudioClip& clip, bool loop, float /*pitch*/, float volume) {
    if (clip.handle == 0 || clip.handle > _loaded.size()) return 0;
    const Loaded& loaded = _loaded[clip.handle - 1];
    if (loaded.music != nullptr) return PlayStreamed(clip, loaded.music, loop, volume);
    Mix_Chunk* chunk = loaded.chunk;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(_channelVoice.size()) < kMaxChannels) {
        const int more = std::min(kMaxChannels, static_cast<int>(_channelVoice.size()) * 2);
        _channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Warning("Every sound channel is busy; \"" + clip.name + "\" is not played.");
        return 0;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const VoiceId voice = _nextVoice++;
    if (const VoiceId previous = _channelVoice[static_cast<std::size_t>(channel)]; previous != 0)
        _voiceChannel.erase(previous);
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    _voiceChannel[voice] = channel;
    return voice;
}

VoiceId SdlMixer::PlayStreamed(const AudioClip& clip, Mix_Music* music, bool loop, float volume) {
    // the level first, so the first buffer does not sound at the old one
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        Log::Warning("Sound \"" + clip.name + "\" cannot be played (" + Mix_GetError() + ").");
        _streamedVoice = 0;
        return 0;
    }
    _streamedVoice = _nextVoice++;
    return _streamedVoice;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
    const auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return -1;
    if (_channelVoice[static_cast<std::size_t>(it->second)] != voice) return -1;
    return it->second;
}

void SdlMixer::Pause(VoiceId voice) {
    if (voice != 0 && voice == _streamedVoice) {
        Mix_PauseMusic();
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // SDL_mixer marks a paused channel with the time of the pause, so a pause
    // within the first millisecond of SDL's clock would read as "not paused".
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

void SdlMixer::Resume(VoiceId voice) {
    if (voice != 0 && voice == _streamedVoice) {
        Mix_ResumeMusic();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixer::Stop(VoiceId voice) {
    if (voice != 0 && voice == _streamedVoice) {
        Mix_HaltMusic();
        _streamedVoice = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<std::size_t>(channel)] = 0;
    _voiceChannel.erase(voice);
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    if (voice != 0 && voice == _streamedVoice) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

namespace {

class BackgroundOpenedMixer final : public AudioMixer {
public:
    explicit BackgroundOpenedMixer(const std::filesystem::path& assetRoot)
        : _opening(std::async(BackgroundLaunch(), [this, assetRoot] {
              auto mixer = SdlMixer::Open(assetRoot, &_problem);
              // SDL frees a thread's error text only for threads it made itself.
              SDL_TLSCleanup();
              return mixer;
          })) {}
    ~BackgroundOpenedMixer() override {
        if (_opening.valid()) _opening.wait();
    }

    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override { return Ready().LoadClip(path); }
    VoiceId Play(const AudioClip& clip, bool loop, float pitch, float volume) override {
        return Ready().Play(clip, loop, pitch, volume);
    }
    void Pause(VoiceId voice) override { Ready().Pause(voice); }
    void Resume(VoiceId voice) override { Ready().Resume(voice); }
    void Stop(VoiceId voice) override { Ready().Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return Ready().IsPlaying(voice); }

private:
    AudioMixer& Ready() const {
        if (_mixer == nullptr) {
            _opened = _opening.get();
            if (!_problem.empty()) Log::Info(_problem);  // logged here: the log belongs to the main thread
            if (_opened)
                _mixer = _opened.get();
            else
                _mixer = &_silent;
        }
        return *_mixer;
    }

    std::string _problem;  // written by the opening thread before its result is ready
    mutable std::future<std::unique_ptr<SdlMixer>> _opening;
    mutable std::unique_ptr<SdlMixer> _opened;
    mutable SilentMixer _silent;
    mutable AudioMixer* _mixer = nullptr;
};

}  // namespace

std::unique_ptr<AudioMixer> OpenSoundInBackground(const std::filesystem::path& assetRoot) {
    return std::make_unique<BackgroundOpenedMixer>(assetRoot);
}

}  // namespace tp
