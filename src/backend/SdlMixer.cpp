#include "backend/SdlMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
    // A compressed WAV ends on a whole block; its "fact" chunk says where the
    // sound really ends. Without it a looping effect would loop with a gap.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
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
    const auto file = _resources.Resolve(path, {".ogg", ".wav"});
    if (!file) {
        Log::Warning("Sound \"" + path + "\" not found under " + _resources.Root().string() +
                     " (no .ogg or .wav); it plays nothing.");
        return AddClip(path, {});
    }
    Decoded decoded = Decode(*file);
    if (!decoded.problem.empty()) Log::Warning(decoded.problem);
    return AddClip(path, std::move(decoded));
}

SdlMixer::Decoded SdlMixer::Decode(const std::filesystem::path& file) {
    Decoded decoded;
    if (file.extension() == ".ogg") {
        decoded.music = Mix_LoadMUS(file.c_str());
        if (decoded.music == nullptr) {
            decoded.problem =
                "Sound " + file.string() + " cannot be read (" + Mix_GetError() + "); it plays nothing.";
            return decoded;
        }
#if SDL_MIXER_MAJOR_VERSION > 2 || (SDL_MIXER_MAJOR_VERSION == 2 && SDL_MIXER_MINOR_VERSION >= 6)
        if (const double seconds = Mix_MusicDuration(decoded.music); seconds > 0.0)
            decoded.lengthSeconds = static_cast<float>(seconds);
#endif
        return decoded;
    }
    decoded.chunk = Mix_LoadWAV(file.c_str());
    if (decoded.chunk == nullptr) {
        decoded.problem =
            "Sound " + file.string() + " cannot be read (" + Mix_GetError() + "); it plays nothing.";
        return decoded;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0 && channels > 0) {
        const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        decoded.lengthSeconds = static_cast<float>(decoded.chunk->alen / bytesPerSecond);
    }
    return decoded;
}

std::shared_ptr<AudioClip> SdlMixer::AddClip(const std::string& path, Decoded decoded) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    if (auto [it, added] = _clips.emplace(path, clip); !added) {
        if (decoded.chunk != nullptr) Mix_FreeChunk(decoded.chunk);
        if (decoded.music != nullptr) Mix_FreeMusic(decoded.music);
        return it->second;
    }
    if (decoded.chunk == nullptr && decoded.music == nullptr) return clip;
    _loaded.push_back({decoded.chunk, decoded.music});
    clip->handle = static_cast<std::uint32_t>(_loaded.size());
    clip->lengthSeconds = decoded.lengthSeconds;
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

using SteadyClock = std::chrono::steady_clock;

// A one-shot asked for this long before its clip was ready would sound out of
// place (a click after the tap it belonged to): it is dropped instead.
constexpr auto kLateOneShot = std::chrono::milliseconds(200);
// Beside a sound's name: its Ogg comes after the start (AudioMixer::SoundArrived).
constexpr std::string_view kLaterOgg = ".ogg.later";

// The game's mixer in front of SdlMixer: hands out clips and voices at once and
// opens the device and decodes the clips as `SoundLoading` says. Every call on
// the device is made under `_mutex`, from the main thread or the loader.
class LazyMixer final : public AudioMixer {
public:
    LazyMixer(const std::filesystem::path& assetRoot, SoundLoading loading, SoundDeviceOpener open)
        : _assets(assetRoot), _loading(loading), _open(std::move(open)) {
        if (_loading == SoundLoading::Background) _loader = std::thread([this] { LoadInBackground(); });
    }
    ~LazyMixer() override {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_loader.joinable()) _loader.join();
        FlushLog();
        _voices.clear();
        _device.reset();  // after the loader: it may still have been using it
    }
    LazyMixer(const LazyMixer&) = delete;
    LazyMixer& operator=(const LazyMixer&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override {
        if (auto it = _clips.find(path); it != _clips.end()) return it->second;
        auto clip = std::make_shared<AudioClip>();
        clip->name = path;
        _clips.emplace(path, clip);
        auto file = _assets.Resolve(path, {".ogg", ".wav"});
        if (!file) {
            // "Tune.ogg.later" stands for a Tune.ogg that the page fetches after the start.
            if (auto marker = _assets.Resolve(path, {kLaterOgg})) {
                std::filesystem::path coming = *marker;
                coming.replace_extension();
                std::lock_guard lock(_mutex);
                _slots.push_back({path, std::move(coming), clip, nullptr, Slot::State::Awaited});
                clip->handle = static_cast<std::uint32_t>(_slots.size());
                return clip;
            }
            Log::Warning("Sound \"" + path + "\" not found under " + _assets.Root().string() +
                         " (no .ogg or .wav); it plays nothing.");
            return clip;
        }
        std::lock_guard lock(_mutex);
        _slots.push_back({path, std::move(*file), clip, nullptr, Slot::State::Queued});
        clip->handle = static_cast<std::uint32_t>(_slots.size());
        if (_loading == SoundLoading::Background) {
            _queue.push_back(clip->handle);
            _wake.notify_one();
        }
        return clip;
    }

    VoiceId Play(const AudioClip& clip, bool loop, float pitch, float volume) override {
        const VoiceId voice = PlayLocked(clip, loop, pitch, volume);
        FlushLog();
        return voice;
    }
    void Pause(VoiceId id) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = Find(id)) {
            v->paused = true;
            if (v->inner != 0) _device->Pause(v->inner);
        }
    }
    void Resume(VoiceId id) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = Find(id)) {
            v->paused = false;
            if (v->inner != 0) _device->Resume(v->inner);
        }
    }
    void Stop(VoiceId id) override {
        std::lock_guard lock(_mutex);
        if (Voice* v = Find(id)) {
            if (v->inner != 0) _device->Stop(v->inner);
            _voices.erase(id);
        }
    }
    void SoundArrived(const std::string& path) override {
        {
            std::lock_guard lock(_mutex);
            for (std::uint32_t handle = 1; handle <= _slots.size(); ++handle) {
                Slot& slot = _slots[handle - 1];
                if (slot.path != path || slot.state != Slot::State::Awaited) continue;
                std::error_code ec;
                if (!std::filesystem::is_regular_file(slot.file, ec)) {
                    _lines.emplace_back(LogLevel::Warning, "Sound \"" + path +
                                                               "\" was said to have arrived, but " +
                                                               slot.file.string() + " is not there.");
                    continue;
                }
                slot.state = Slot::State::Queued;
                if (_loading == SoundLoading::Background) {
                    _queue.push_back(handle);
                    _wake.notify_one();
                } else if (_device && WaitedFor(handle)) {
                    DecodeNow(handle);  // and the voices that waited start
                }
            }
        }
        FlushLog();
    }
    bool IsPlaying(VoiceId id) const override {
        FlushLog();
        std::lock_guard lock(_mutex);
        const auto it = _voices.find(id);
        if (it == _voices.end()) return false;
        const Voice& v = it->second;
        // A voice waiting for its clip plays as soon as it can.
        if (v.inner == 0) return !v.paused;
        return _device->IsPlaying(v.inner);
    }

private:
    struct Slot {
        // Awaited: its file is still on its way (SoundArrived).
        enum class State { Awaited, Queued, Decoding, Ready, Failed };
        std::string path;
        std::filesystem::path file;
        std::shared_ptr<AudioClip> clip;   // the game's; touched on the main thread only
        std::shared_ptr<AudioClip> inner;  // the device's
        State state = State::Queued;
    };
    struct Voice {
        VoiceId inner = 0;  // 0 while its clip is being readied
        std::uint32_t clip = 0;
        bool loop = false;
        float pitch = 1.0f;
        float volume = 1.0f;
        bool paused = false;
        SteadyClock::time_point asked;
    };
    enum class DeviceState { Unopened, Open, Silent };

    VoiceId PlayLocked(const AudioClip& clip, bool loop, float pitch, float volume) {
        std::lock_guard lock(_mutex);
        if (clip.handle == 0 || clip.handle > _slots.size()) return 0;
        Slot& slot = _slots[clip.handle - 1];
        if (_loading == SoundLoading::AtFirstPlay) {
            if (_deviceState == DeviceState::Unopened) {
                std::string problem;
                auto device = _open(&problem);
                InstallDevice(std::move(device), problem);
            }
            if (slot.state == Slot::State::Queued && _device) DecodeNow(clip.handle);
        }
        if (_deviceState == DeviceState::Silent || slot.state == Slot::State::Failed) return 0;
        Voice voice{0, clip.handle, loop, pitch, volume, false, SteadyClock::now()};
        if (_device && slot.state == Slot::State::Ready) {
            voice.inner = _device->Play(*slot.inner, loop, pitch, volume);
            if (voice.inner == 0) return 0;
        }
        if (_voices.size() >= _sweepAt) ForgetEndedVoices();
        const VoiceId id = _nextVoice++;
        _voices.emplace(id, voice);
        return id;
    }
    // With `_mutex` held: whether a voice waits for the clip.
    bool WaitedFor(std::uint32_t handle) const {
        for (const auto& [id, v] : _voices)
            if (v.clip == handle && v.inner == 0) return true;
        return false;
    }
    // One-shots end by themselves; their records go once there are many.
    void ForgetEndedVoices() {
        std::erase_if(_voices, [this](const auto& entry) {
            const Voice& v = entry.second;
            return v.inner != 0 && !v.paused && !_device->IsPlaying(v.inner);
        });
        _sweepAt = std::max<std::size_t>(64, _voices.size() * 2);
    }

    Voice* Find(VoiceId id) {
        const auto it = _voices.find(id);
        return it == _voices.end() ? nullptr : &it->second;
    }

    // With `_mutex` held. The problem line waits for the main thread's log.
    void InstallDevice(std::unique_ptr<SdlMixer> device, const std::string& problem) {
        _device = std::move(device);
        _deviceState = _device ? DeviceState::Open : DeviceState::Silent;
        if (!problem.empty()) _lines.emplace_back(LogLevel::Info, problem);
        if (!_device) _voices.clear();
    }

    // With `_mutex` held and the device open.
    void DecodeNow(std::uint32_t handle) { Publish(handle, SdlMixer::Decode(_slots[handle - 1].file)); }

    // With `_mutex` held: the clip is the device's now; the voices that waited for it start.
    void Publish(std::uint32_t handle, SdlMixer::Decoded decoded) {
        Slot& slot = _slots[handle - 1];
        if (!decoded.problem.empty()) _lines.emplace_back(LogLevel::Warning, decoded.problem);
        slot.inner = _device->AddClip(slot.path, std::move(decoded));
        slot.state = slot.inner->handle != 0 ? Slot::State::Ready : Slot::State::Failed;
        const auto now = SteadyClock::now();
        for (auto it = _voices.begin(); it != _voices.end();) {
            Voice& v = it->second;
            if (v.clip != handle || v.inner != 0) {
                ++it;
                continue;
            }
            const bool late = !v.loop && now - v.asked > kLateOneShot;
            if (slot.state == Slot::State::Ready && !late)
                v.inner = _device->Play(*slot.inner, v.loop, v.pitch, v.volume);
            if (v.inner == 0) {
                it = _voices.erase(it);
                continue;
            }
            if (v.paused) _device->Pause(v.inner);
            ++it;
        }
    }

    void LoadInBackground() {
        {
            // Probing for a device can take a tenth of a second: the main thread's
            // calls must not wait on the lock meanwhile.
            std::string problem;
            auto device = _open(&problem);
            std::lock_guard lock(_mutex);
            InstallDevice(std::move(device), problem);
        }
        for (;;) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) break;
            const std::uint32_t handle = _queue.front();
            _queue.pop_front();
            Slot& queued = _slots[handle - 1];
            if (queued.state != Slot::State::Queued || !_device) continue;
            queued.state = Slot::State::Decoding;
            const std::filesystem::path file = queued.file;
            lock.unlock();
            // Decoding takes the time; the main thread may play other clips meanwhile.
            SdlMixer::Decoded decoded = SdlMixer::Decode(file);
            lock.lock();
            Publish(handle, std::move(decoded));
        }
        // SDL frees a thread's error text only for threads it made itself.
        SDL_TLSCleanup();
    }

    // The log belongs to the main thread: the loader's lines are written here.
    void FlushLog() const {
        std::vector<std::pair<LogLevel, std::string>> lines;
        {
            std::lock_guard lock(_mutex);
            lines.swap(_lines);
            for (const Slot& slot : _slots)
                if (slot.state == Slot::State::Ready && slot.clip->lengthSeconds == 0.0f)
                    slot.clip->lengthSeconds = slot.inner->lengthSeconds;
        }
        for (const auto& [level, line] : lines) Log::Write(level, line);
    }

    Resources _assets;
    SoundLoading _loading;
    SoundDeviceOpener _open;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;  // main thread only
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::unique_ptr<SdlMixer> _device;
    DeviceState _deviceState = DeviceState::Unopened;
    std::deque<Slot> _slots;  // by clip handle - 1; a deque, so a slot stays put while others are added
    std::deque<std::uint32_t> _queue;
    std::map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
    std::size_t _sweepAt = 64;
    mutable std::vector<std::pair<LogLevel, std::string>> _lines;
    bool _stopping = false;
    std::thread _loader;
};

}  // namespace

std::unique_ptr<AudioMixer> OpenSound(const std::filesystem::path& assetRoot, SoundLoading loading) {
    return OpenSound(assetRoot, loading,
                     [assetRoot](std::string* problem) { return SdlMixer::Open(assetRoot, problem); });
}

std::unique_ptr<AudioMixer> OpenSound(const std::filesystem::path& assetRoot, SoundLoading loading,
                                      SoundDeviceOpener open) {
    return std::make_unique<LazyMixer>(assetRoot, loading, std::move(open));
}

}  // namespace tp
