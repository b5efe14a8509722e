#include <gtest/gtest.h>

#include <cstdlib>

#include "BackendTestSupport.hpp"
#include "backend/SdlMixer.hpp"
#include "engine/sys/Log.hpp"

namespace tp::testing {
namespace {

// SDL's dummy sound driver plays into nothing, in real time, on any machine.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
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

TEST_F(SdlMixerTest, LoadsAClipOnceWithItsLength) {
    const auto clip = mixer->LoadClip("Sounds/Beep");
    EXPECT_NE(clip->handle, 0u);
    EXPECT_NEAR(clip->lengthSeconds, 0.25f, 0.01f);
    EXPECT_EQ(mixer->LoadClip("Sounds/Beep"), clip);
}

TEST_F(SdlMixerTest, MissingClipPlaysNothingAndIsLoggedOnce) {
    LogCapture log;
    const auto clip = mixer->LoadClip("Sounds/Nowhere");
    mixer->LoadClip("Sounds/Nowhere");
    EXPECT_EQ(clip->handle, 0u);
    EXPECT_EQ(mixer->Play(*clip, false, 1.0f, 1.0f), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/Nowhere"), 1);
}

TEST_F(SdlMixerTest, OneShotsOverlapEachOtherAndTheMusic) {
    const auto clip = mixer->LoadClip("Sounds/Beep");
    const VoiceId music = mixer->Play(*clip, true, 1.0f, 0.5f);
    std::vector<VoiceId> shots;
    for (int i = 0; i < 20; ++i)
        shots.push_back(mixer->Play(*clip, false, 1.0f, 1.0f));  // more than 16 channels
    EXPECT_TRUE(mixer->IsPlaying(music));
    for (VoiceId v : shots) {
        EXPECT_NE(v, 0u);
        EXPECT_TRUE(mixer->IsPlaying(v));
    }
}

TEST_F(SdlMixerTest, LoopingVoicePausesResumesAndStops) {
    const auto clip = mixer->LoadClip("Sounds/Beep");
    const VoiceId voice = mixer->Play(*clip, true, 1.0f, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Pause(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->Resume(voice);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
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
