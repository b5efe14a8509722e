#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "BackendTestSupport.hpp"
#include "backend/SdlMixer.hpp"
#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace tp::testing {
namespace {

// SDL's dummy sound driver plays into nothing, in real time, on any machine.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TP_TEST_NEEDS(Sound);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = SdlMixer::Open(kTestData);
        ASSERT_TRUE(mixer) << "the dummy sound driver did not open";
    }
    void TearDown() override {
        mixer.reset();
        ::unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<SdlMixer> mixer;
};

// Beep is a WAV held in memory; Tune an Ogg, streamed from its file.
TEST_F(SdlMixerTest, LoadsAClipOnceWithItsLength) {
    for (const auto& [path, seconds] : {std::pair{"Sounds/Beep", 0.25f}, std::pair{"Sounds/Tune", 0.5f}}) {
        SCOPED_TRACE(path);
        const auto clip = mixer->LoadClip(path);
        EXPECT_NE(clip->handle, 0u);
        EXPECT_NEAR(clip->lengthSeconds, seconds, 0.01f);
        EXPECT_EQ(mixer->LoadClip(path), clip);
    }
}

// BeepAdpcm is Beep as 4-bit IMA ADPCM: its last block is padded to the whole
// block, and its fact chunk says where the sound ends. A looping effect that
// played the padding would loop with a gap.
TEST_F(SdlMixerTest, ACompressedWavIsAsLongAsItsFactChunkSays) {
    const auto plain = mixer->LoadClip("Sounds/Beep");
    const auto compressed = mixer->LoadClip("Sounds/BeepAdpcm");
    ASSERT_NE(compressed->handle, 0u);
    EXPECT_NEAR(compressed->lengthSeconds, plain->lengthSeconds, 0.0002f);
}

TEST_F(SdlMixerTest, MissingOrUnreadableClipPlaysNothingAndIsLoggedOnce) {
    for (const char* path : {"Sounds/Nowhere", "Sounds/Broken"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        const auto clip = mixer->LoadClip(path);
        mixer->LoadClip(path);
        EXPECT_EQ(clip->handle, 0u);
        EXPECT_EQ(mixer->Play(*clip, false, 1.0f, 1.0f), 0u);
        EXPECT_EQ(log.Count(LogLevel::Warning, path), 1);
    }
}

// The music loops as a WAV or streamed as an Ogg; the one-shots sound over it either way.
TEST_F(SdlMixerTest, OneShotsOverlapEachOtherAndTheMusic) {
    for (const char* musicPath : {"Sounds/Beep", "Sounds/Tune"}) {
        SCOPED_TRACE(musicPath);
        const auto clip = mixer->LoadClip("Sounds/Beep");
        const VoiceId music = mixer->Play(*mixer->LoadClip(musicPath), true, 1.0f, 0.5f);
        std::vector<VoiceId> shots;
        for (int i = 0; i < 20; ++i)
            shots.push_back(mixer->Play(*clip, false, 1.0f, 1.0f));  // more than 16 channels
        EXPECT_TRUE(mixer->IsPlaying(music));
        for (VoiceId v : shots) {
            EXPECT_NE(v, 0u);
            EXPECT_TRUE(mixer->IsPlaying(v));
            EXPECT_NE(v, music);
        }
        mixer->Stop(music);
    }
}

TEST_F(SdlMixerTest, LoopingVoicePausesResumesAndStops) {
    for (const char* path : {"Sounds/Beep", "Sounds/Tune"}) {
        SCOPED_TRACE(path);
        const auto clip = mixer->LoadClip(path);
        const VoiceId voice = mixer->Play(*clip, true, 1.0f, 1.0f);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        mixer->Pause(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
        mixer->Resume(voice);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        mixer->Stop(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
    }
}

// One Ogg streams at a time: a second start replaces the first, and the first
// voice no longer controls the music.
TEST_F(SdlMixerTest, StartingTheStreamedMusicAgainReplacesIt) {
    const auto tune = mixer->LoadClip("Sounds/Tune");
    const VoiceId first = mixer->Play(*tune, true, 1.0f, 1.0f);
    const VoiceId second = mixer->Play(*tune, true, 1.0f, 1.0f);
    EXPECT_NE(first, second);
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Pause(first);
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(SdlMixerTest, AStoppedVoiceDoesNotControlTheSoundThatTookItsChannel) {
    const auto clip = mixer->LoadClip("Sounds/Beep");
    const VoiceId old = mixer->Play(*clip, true, 1.0f, 1.0f);
    mixer->Stop(old);
    const VoiceId next = mixer->Play(*clip, true, 1.0f, 1.0f);  // likely the same channel
    mixer->Pause(old);
    mixer->Stop(old);
    EXPECT_TRUE(mixer->IsPlaying(next));
    EXPECT_FALSE(mixer->IsPlaying(old));
}

// The game's mixer in both forms: readied on a helper thread, or at the first play.
class LazySound : public ::testing::TestWithParam<SoundLoading> {
public:
    void SetUp() override { TP_TEST_NEEDS(Sound); }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
    // Asks until `done` holds (the helper thread's results reach the main thread at its calls).
    template <class Done>
    static bool Eventually(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

// A clip is handed out at once; a voice asked for before it is decoded plays once it is.
TEST_P(LazySound, AClipPlayedBeforeItIsDecodedPlaysOnceItIs) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = OpenSound(kTestData, GetParam());
    for (const char* path : {"Sounds/Beep", "Sounds/Tune"}) {
        SCOPED_TRACE(path);
        const auto clip = mixer->LoadClip(path);
        EXPECT_NE(clip->handle, 0u);
        const VoiceId voice = mixer->Play(*clip, true, 1.0f, 1.0f);
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        ASSERT_TRUE(Eventually([&] { return mixer->IsPlaying(voice) && clip->lengthSeconds > 0.0f; }));
        mixer->Pause(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
        mixer->Resume(voice);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        mixer->Stop(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
    }
}

// What the game did to a voice while its clip was still being read holds once it is.
TEST_P(LazySound, AVoiceStoppedOrPausedBeforeItsClipIsReadyStaysSo) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = OpenSound(kTestData, GetParam());
    const auto clip = mixer->LoadClip("Sounds/Beep");
    const VoiceId stopped = mixer->Play(*clip, true, 1.0f, 1.0f);
    mixer->Stop(stopped);
    const VoiceId paused = mixer->Play(*clip, true, 1.0f, 1.0f);
    mixer->Pause(paused);
    ASSERT_TRUE(Eventually([&] {
        mixer->IsPlaying(paused);
        return clip->lengthSeconds > 0.0f;
    }));
    EXPECT_FALSE(mixer->IsPlaying(stopped));
    EXPECT_FALSE(mixer->IsPlaying(paused));
    mixer->Resume(paused);
    EXPECT_TRUE(mixer->IsPlaying(paused));
}

// A missing sound is told when it is asked for, an unreadable one once it has
// been read; either plays nothing and is told once.
TEST_P(LazySound, AMissingOrUnreadableSoundIsLoggedOnceAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* path : {"Sounds/Nowhere", "Sounds/Broken"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        {
            auto mixer = OpenSound(kTestData, GetParam());
            const auto clip = mixer->LoadClip(path);
            EXPECT_EQ(mixer->LoadClip(path), clip);
            const VoiceId early = mixer->Play(*clip, false, 1.0f, 1.0f);
            ASSERT_TRUE(Eventually([&] {
                mixer->IsPlaying(early);
                return log.Count(LogLevel::Warning, path) > 0;
            }));
            EXPECT_FALSE(mixer->IsPlaying(early));
            EXPECT_EQ(mixer->Play(*clip, false, 1.0f, 1.0f), 0u);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, path), 1);
    }
}

// The browser fetches the long music after the start: a clip whose Ogg is
// marked as coming waits without a warning, and plays once the file is there.
TEST_P(LazySound, AMusicThatArrivesAfterTheStartPlaysWhenItArrives) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    tp::test::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "Sounds");
    for (const char* marker : {"Sounds/Tune.ogg.later", "Sounds/Gone.ogg.later"})
        std::ofstream(assets.path() / marker).flush();
    LogCapture log;
    auto mixer = OpenSound(assets.path(), GetParam());
    const auto tune = mixer->LoadClip("Sounds/Tune");
    const auto gone = mixer->LoadClip("Sounds/Gone");
    EXPECT_NE(tune->handle, 0u);
    const VoiceId music = mixer->Play(*tune, true, 1.0f, 1.0f);
    const VoiceId other = mixer->Play(*gone, true, 1.0f, 1.0f);
    EXPECT_NE(music, 0u);
    EXPECT_TRUE(mixer->IsPlaying(music));  // waiting is playing, as far as the game can tell
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(tune->lengthSeconds, 0.0f);

    std::filesystem::copy_file(kTestData / "Sounds/Tune.ogg", assets.path() / "Sounds/Tune.ogg");
    mixer->SoundArrived("Sounds/Tune");
    ASSERT_TRUE(Eventually([&] { return mixer->IsPlaying(music) && tune->lengthSeconds > 0.0f; }));

    // Said to have come, but not there: told once, and the voice goes on waiting.
    mixer->SoundArrived("Sounds/Gone");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/Gone"), 1);
    EXPECT_TRUE(mixer->IsPlaying(other));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/Tune"), 0);
}

TEST_P(LazySound, WithoutADeviceTheGameGoesOnSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        auto mixer = OpenSound(kTestData, GetParam());
        const auto clip = mixer->LoadClip("Sounds/Beep");
        const VoiceId voice = mixer->Play(*clip, true, 1.0f, 1.0f);
        ASSERT_TRUE(Eventually([&] {
            mixer->IsPlaying(voice);
            return log.Count(LogLevel::Info, "No sound device") > 0;
        }));
        EXPECT_FALSE(mixer->IsPlaying(voice));
        mixer->Pause(voice);
        mixer->Stop(voice);
        EXPECT_EQ(mixer->Play(*clip, false, 1.0f, 1.0f), 0u);
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "No sound device"), 1);
}

// Closing the game while the helper thread is still opening the device or
// decoding: it is joined, and nothing it held is left behind.
TEST_P(LazySound, ClosesCleanlyWhileStillLoading) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (int round = 0; round < 3; ++round) {
        auto mixer = OpenSound(kTestData, GetParam());
        const auto beep = mixer->LoadClip("Sounds/Beep");
        mixer->LoadClip("Sounds/Tune");
        mixer->Play(*beep, true, 1.0f, 1.0f);
    }
}

// A device that takes its time to open holds up no call of the game: clips and
// voices are handed out meanwhile, a loop starts once it is there, and a
// one-shot that would now come long after its moment is dropped.
TEST(LazySoundBackground, NothingWaitsForASlowDevice) {
    TP_TEST_NEEDS(Sound);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto mixer = OpenSound(kTestData, SoundLoading::Background, [&entered, released](std::string* problem) {
        entered.set_value();
        released.wait();
        return SdlMixer::Open(kTestData, problem);
    });
    entered.get_future().wait();  // the device is being opened from here on
    std::shared_ptr<AudioClip> clip;
    VoiceId loop = 0;
    VoiceId shot = 0;
    auto calls = std::async(std::launch::async, [&] {
        clip = mixer->LoadClip("Sounds/Beep");
        loop = mixer->Play(*clip, true, 1.0f, 1.0f);
        shot = mixer->Play(*clip, false, 1.0f, 1.0f);
        return mixer->IsPlaying(loop);
    });
    const bool answered = calls.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the one-shot's moment passes
    release.set_value();
    ASSERT_TRUE(answered) << "a call waited for the device";
    EXPECT_TRUE(calls.get());
    ASSERT_TRUE(LazySound::Eventually([&] { return mixer->IsPlaying(loop) && clip->lengthSeconds > 0.0f; }));
    EXPECT_FALSE(mixer->IsPlaying(shot));
    ::unsetenv("SDL_AUDIODRIVER");
}

INSTANTIATE_TEST_SUITE_P(Loading, LazySound,
                         ::testing::Values(SoundLoading::Background, SoundLoading::AtFirstPlay),
                         [](const auto& info) {
                             return info.param == SoundLoading::Background ? "Background" : "AtFirstPlay";
                         });

}  // namespace
}  // namespace tp::testing
