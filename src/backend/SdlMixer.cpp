#include "backend/SdlMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>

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
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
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
    for (Mix_Chunk* chunk : _chunks) Mix_FreeChunk(chunk);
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
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (chunk == nullptr) {
        Log::Warning("Sound " + file->string() + " cannot be read (" + Mix_GetError() +
                     "); it plays nothing.");
        return clip;
    }
    _chunks.push_back(chunk);
    clip->handle = static_cast<std::uint32_t>(_chunks.size());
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
    if (clip.handle == 0 || clip.handle > _chunks.size()) return 0;
    Mix_Chunk* chunk = _chunks[clip.handle - 1];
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

int SdlMixer::ChannelOf(VoiceId voice) const {
    const auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return -1;
    if (_channelVoice[static_cast<std::size_t>(it->second)] != voice) return -1;
    return it->second;
}

void SdlMixer::Pause(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // SDL_mixer marks a paused channel with the time of the pause, so a pause
    // within the first millisecond of SDL's clock would read as "not paused".
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

void SdlMixer::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixer::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<std::size_t>(channel)] = 0;
    _voiceChannel.erase(voice);
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

namespace {

class BackgroundOpenedMixer final : public AudioMixer {
public:
    explicit BackgroundOpenedMixer(const std::filesystem::path& assetRoot)
        : _opening(std::async(std::launch::async, [this, assetRoot] {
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
