#include <gtest/gtest.h>

#include <cstdlib>

#include "BackendTestSupport.hpp"
#include "backend/SdlMixer.hpp"
#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"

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

TEST(BackgroundSound, PlaysOnceTheDeviceHasOpened) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        auto mixer = OpenSoundInBackground(kTestData);
        const auto clip = mixer->LoadClip("Sounds/Beep");
        EXPECT_NE(clip->handle, 0u);
        EXPECT_GT(clip->lengthSeconds, 0.0f);  // a real device decoded it
        const VoiceId voice = mixer->Play(*clip, true, 1.0f, 1.0f);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        mixer->Stop(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(BackgroundSound, WithoutADeviceTheGameGoesOnSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        LogCapture log;
        auto mixer = OpenSoundInBackground(kTestData);
        const auto clip = mixer->LoadClip("Sounds/Beep");
        const VoiceId voice = mixer->Play(*clip, false, 1.0f, 1.0f);
        mixer->Pause(voice);
        mixer->Stop(voice);
        EXPECT_EQ(log.Count(LogLevel::Info, "No sound device"), 1);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tp::testing
