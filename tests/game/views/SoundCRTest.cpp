/*
 * Tests the sound player against a mixer that makes no noise but records its events. Sound types
 * map to clips, which go either to the effect source or to one of two music sources. The tests
 * read the recorded events together with the state of the sources, so they can tell a new start
 * from a resumed voice. They also cover types out of range and a missing effect source.
 */
#include "game/views/SoundCR.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

namespace {

class SoundCRTest : public ::testing::Test {
protected:
    tp::SilentMixer mixer;
    // The scene holds a pointer to the mixer, so the mixer is declared first and is destroyed
    // last.
    tp::Scene scene{tp::SceneServices{nullptr, nullptr, &mixer, nullptr, nullptr}};
    SoundCR* sound = nullptr;

    void SetUp() override {
        // The guard holds back the lifecycle calls until it goes out of scope at the end of this
        // method. By then the sources and clips are assigned, so the component does not start with
        // empty fields.
        auto deferred = scene.DeferLifecycle();
        tp::GameObject& object = scene.CreateObject("SoundCR");
        sound = &object.AddComponent<SoundCR>();
        sound->Audio_SE = &object.AddChild("SE").AddComponent<tp::AudioSource>();
        sound->Audio_BGM = &object.AddChild("BGM").AddComponent<tp::AudioSource>();
        sound->Audio_BGM02 = &object.AddChild("BGM02").AddComponent<tp::AudioSource>();
        sound->AC_BGM1 = mixer.LoadClip("Sounds/BGM1");
        sound->AC_Opening = mixer.LoadClip("Sounds/Opening");
        sound->AC_Text = mixer.LoadClip("Sounds/Text");
        sound->AC_Noize = mixer.LoadClip("Sounds/Noize");
        sound->AC_Put = mixer.LoadClip("Sounds/Put");
        sound->AC_Button = mixer.LoadClip("Sounds/Button");
        sound->AC_Result = mixer.LoadClip("Sounds/Result");
    }
};

TEST_F(SoundCRTest, EveryTypeHasItsClip) {
    // The order must match the numeric values of SoundType, since the loop index is cast to the
    // type.
    const char* names[] = {"Sounds/BGM1", "Sounds/Opening", "Sounds/Text",  "Sounds/Noize",
                           "Sounds/Put",  "Sounds/Button",  "Sounds/Result"};
    for (int type = 0; type < 7; ++type) {
        auto clip = sound->GetAudioClip(static_cast<SoundType>(type));
        ASSERT_NE(clip, nullptr) << type;
        EXPECT_EQ(clip->name, names[type]);
    }
    // Values outside the range give a null clip, and playing one adds no event to the mixer.
    EXPECT_EQ(sound->GetAudioClip(static_cast<SoundType>(7)), nullptr);
    sound->PlayOneShot(static_cast<SoundType>(-1));
    EXPECT_TRUE(mixer.Events().empty());
}

TEST_F(SoundCRTest, OneShotsOverlapAndLeaveTheEffectLoopAlone) {
    // The loop and the one-shots share Audio_SE, so a one-shot must not replace the source's clip
    // or stop it.
    sound->SELoopStart(SoundType::Noize);
    sound->PlayOneShot(SoundType::Button);
    sound->PlayOneShot(SoundType::Button);
    EXPECT_EQ(mixer.CountPlays("Sounds/Button"), 2);
    EXPECT_TRUE(sound->Audio_SE->isPlaying());  // the one-shots did not stop the loop
    sound->SELoopEnd();
    EXPECT_FALSE(sound->Audio_SE->isPlaying());
    EXPECT_FALSE(sound->Audio_SE->loop);
}

TEST_F(SoundCRTest, StopThenPlayStartsTheMusicFromTheBeginning) {
    sound->PlayBGM(SoundType::BGM1);
    ASSERT_TRUE(sound->BGMIsPlaying());
    sound->StopBGM(0);
    EXPECT_FALSE(sound->BGMIsPlaying());
    // Clearing the events here means that the single play counted below belongs to the second
    // PlayBGM call.
    mixer.ClearEvents();
    sound->PlayBGM(SoundType::BGM1);
    EXPECT_TRUE(sound->BGMIsPlaying());
    // A new voice from the start, not the paused one resumed.
    ASSERT_FALSE(mixer.Events().empty());
    EXPECT_EQ(mixer.CountPlays("Sounds/BGM1"), 1);
    for (const auto& event : mixer.Events()) EXPECT_NE(event.action, "resume");
    EXPECT_TRUE(sound->Audio_BGM->loop);
}

TEST_F(SoundCRTest, TheTwoMusicChannelsPlayTogether) {
    sound->PlayBGM(SoundType::BGM1, 0);
    sound->PlayBGM(SoundType::Noize, 1);
    EXPECT_TRUE(sound->BGMIsPlaying(0));
    EXPECT_TRUE(sound->BGMIsPlaying(1));
    EXPECT_EQ(sound->Audio_BGM->clip->name, "Sounds/BGM1");
    EXPECT_EQ(sound->Audio_BGM02->clip->name, "Sounds/Noize");

    sound->PlayBGM(SoundType::Opening, false);  // the loop flag form always uses channel 0
    // A bool argument picks the loop overload, while the integers 0 and 1 above pick the channel.
    // Passing 0 in place of false would therefore choose a channel and not turn looping off.
    EXPECT_FALSE(sound->Audio_BGM->loop);
    EXPECT_EQ(sound->Audio_BGM->clip->name, "Sounds/Opening");
}

TEST_F(SoundCRTest, ZeroIsTheFirstChannelAndEveryOtherIndexTheSecond) {
    EXPECT_EQ(sound->GetAudioSourceBGM(0), sound->Audio_BGM);
    // The index is not checked against a range: whatever is not zero, negative numbers included,
    // selects the second source.
    for (int index : {1, 2, -1, 1000})
        EXPECT_EQ(sound->GetAudioSourceBGM(index), sound->Audio_BGM02) << index;
}

TEST_F(SoundCRTest, WithoutAnEffectSourceOneShotsPlayNothing) {
    sound->Audio_SE = nullptr;
    sound->PlayOneShot(SoundType::Button);
    // The typed empty pointer selects the overload that takes a clip, so this call has neither a
    // source nor a clip and must still return quietly.
    sound->PlayOneShot(std::shared_ptr<tp::AudioClip>());
    EXPECT_TRUE(mixer.Events().empty());
}

TEST_F(SoundCRTest, InstanceFindsThePlayerByNameBeforeItStarts) {
    // No frame has run since SetUp, so the lookup cannot rely on the component having been
    // updated.
    EXPECT_EQ(SoundCR::Instance(scene), sound);
    tp::Scene empty;
    // The player is destroyed before another scene is asked, so a pointer remembered from the
    // first lookup would show up as a result that is not null.
    scene.DestroyImmediate(sound->gameObject());
    EXPECT_EQ(SoundCR::Instance(empty), nullptr);
}

}  // namespace
