#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Random.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/OpeningCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/TextTapToStartCR.hpp"

namespace {

using scene_test::SceneRun;
using scene_test::TalkId;

bool Has(const std::vector<UIType>& views, UIType type) {
    for (UIType t : views)
        if (t == type) return true;
    return false;
}

struct Opening {
    SceneRun run;
    SisonCR& Sison() { return *run.session->Objects().sison; }
    DataManager& Data() { return *run.session->Objects().data; }
    OpeningCR& OpeningSteps() { return *run.session->Objects().controller->Param.OpeningCR; }
    ScrollViewController* ItemList() { return run.Shown<ScrollViewController>(UIType::ScrollView); }

    // A new player: the station, the prompt, then the tap.
    void StartAndTap() {
        run.Start();
        scene_test::AddStandInViews(run);
        run.Run(1.0f);
        run.Tap();
    }
    // His appearing, to the first page of his first talk.
    void WatchHimAppear() { run.Run(2.0f); }
};

// The opening of the game, as a new player meets it.
TEST(Opening, TheDescendantAppearsSpeaksTheTitleShowsAndTheWaterIsOffered) {
    Opening o;
    o.run.Start();
    scene_test::AddStandInViews(o.run);
    o.run.Run(1.0f);
    // The station waits for the player; he is not there yet.
    EXPECT_EQ(o.run.Showing(), (std::vector<UIType>{UIType::TapToStart}));
    EXPECT_TRUE(o.Sison().GetAnimator()->IsInState("Hidden"));

    o.run.Tap();
    o.run.Run(0.6f);
    // He shimmers into being beside the machine, to music and the machine's noise.
    EXPECT_TRUE(o.Sison().GetAnimator()->IsInState("Appearing"));
    EXPECT_EQ(o.run.mixer.CountPlays("Sounds/BGM1"), 1);
    EXPECT_EQ(o.run.mixer.CountPlays("Sounds/Noize"), 1);
    EXPECT_TRUE(scene_test::Runner(o.run).TalkData() == nullptr);  // not a word while he appears

    o.WatchHimAppear();
    // Now he speaks, with the skip button at hand; the noise has stopped.
    EXPECT_TRUE(o.Sison().GetAnimator()->IsInState("Visible"));
    EXPECT_EQ(TalkId(o.run), "T_Opening01");
    EXPECT_TRUE(scene_test::TalkRunning(o.run));
    EXPECT_TRUE(Has(o.run.Showing(), UIType::ButtonSkip));
    EXPECT_FALSE(o.run.session->Objects().sound->BGMIsPlaying(1));

    // Read to the end, the first talk gives way to the title.
    scene_test::TapThroughTalk(o.run, "T_Opening01");
    o.run.Run(0.1f);
    EXPECT_TRUE(Has(o.run.Showing(), UIType::Title));
    EXPECT_FALSE(Has(o.run.Showing(), UIType::ButtonSkip));
    EXPECT_EQ(o.run.mixer.CountPlays("Sounds/Opening"), 1);

    // The title goes by itself, and the second talk begins.
    scene_test::WaitForTitleToGo(o.run);
    EXPECT_FALSE(Has(o.run.Showing(), UIType::Title));
    EXPECT_EQ(TalkId(o.run), "T_Opening02");
    EXPECT_TRUE(Has(o.run.Showing(), UIType::ButtonSkip));

    scene_test::TapThroughTalk(o.run, "T_Opening02");
    o.run.Run(0.5f);
    // The main screen, with only the water to send.
    const std::vector<UIType> showing = o.run.Showing();
    EXPECT_TRUE(Has(showing, UIType::TextMoney));
    EXPECT_TRUE(Has(showing, UIType::MainGuages));
    EXPECT_TRUE(Has(showing, UIType::MenuOpen));
    EXPECT_FALSE(Has(showing, UIType::ButtonSkip));
    ASSERT_NE(o.ItemList(), nullptr);
    EXPECT_TRUE(o.ItemList()->EnableWatarOnly());
    EXPECT_FALSE(o.Data().GetTutrialIsDone());

    // No time passes for the game while the opening runs.
    o.run.clock.Advance(3600);
    o.run.Run(12.0f);
    EXPECT_EQ(o.Data().GetHP(), 1000);
    EXPECT_EQ(o.Data().GetEN(), 10000);
}

TEST(Opening, SkippingEitherOpeningTalkGoesStraightToTheWaterOnlyScreen) {
    for (const char* skipped : {"T_Opening01", "T_Opening02"}) {
        Opening o;
        o.StartAndTap();
        o.WatchHimAppear();
        if (std::string(skipped) == "T_Opening02") {
            scene_test::TapThroughTalk(o.run, "T_Opening01");
            scene_test::WaitForTitleToGo(o.run);
        }
        ASSERT_EQ(TalkId(o.run), skipped);
        o.run.Run(0.5f);  // into the talk's first page
        auto* skip = o.run.Shown<ButtonSkipCR>(UIType::ButtonSkip);
        ASSERT_NE(skip, nullptr) << skipped;
        tp::LogCapture log;
        skip->OnButtonPushed();
        o.run.Run(1.0f);
        EXPECT_FALSE(Has(o.run.Showing(), UIType::Title)) << skipped;
        EXPECT_FALSE(Has(o.run.Showing(), UIType::ButtonSkip)) << skipped;
        EXPECT_FALSE(scene_test::TalkRunning(o.run)) << skipped;
        ASSERT_NE(o.ItemList(), nullptr) << skipped;
        EXPECT_TRUE(o.ItemList()->EnableWatarOnly()) << skipped;
        EXPECT_EQ(o.run.mixer.CountPlays("Sounds/Opening"), skipped == std::string("T_Opening01") ? 0 : 1);
        EXPECT_EQ(log.Count(tp::LogLevel::Error), 0) << skipped;
    }
}

TEST(Opening, TheLastTalkFollowsTheFirstWaterAndSkippingTheWaterTalkEndsTheOpening) {
    // The first water's talk ends in the last talk of the opening, then the opening is complete.
    {
        Opening o;
        o.StartAndTap();
        o.WatchHimAppear();
        o.OpeningSteps().OpeningTalk03();
        o.run.Run(0.3f);
        EXPECT_EQ(TalkId(o.run), "T_Opening03");
        EXPECT_TRUE(Has(o.run.Showing(), UIType::ButtonSkip));  // after a moment
        scene_test::TapThroughTalk(o.run, "T_Opening03");
        o.run.Run(0.3f);
        EXPECT_TRUE(o.Data().GetTutrialIsDone());
        EXPECT_FALSE(Has(o.run.Showing(), UIType::ButtonSkip));
    }
    // Skipping the water's own talk: the last talk does not come; the opening is complete.
    {
        Opening o;
        o.StartAndTap();
        o.WatchHimAppear();
        TalkDataPtr water =
            o.run.session->Objects().controller->Param.TalkDataManager->GetTalkData("I_Water_0");
        ASSERT_TRUE(water);
        scene_test::Runner(o.run).Talk(water);
        o.run.Run(0.5f);
        scene_test::Runner(o.run).SkipTalk();
        o.run.Run(1.0f);
        EXPECT_EQ(TalkId(o.run), "I_Water_0");
        EXPECT_TRUE(o.Data().GetTutrialIsDone());
    }
}

TEST(Opening, OnlyAReleaseAfterThePromptBeganToAppearStartsIt) {
    SceneRun run;
    run.Start();
    // The finger that launched the game lifts in the very first frame, before the
    // prompt has begun to appear: that release is not the player's answer to it.
    run.input.mouseHeld = false;
    run.input.mouseUp = true;
    run.Frame();
    auto* prompt = run.Shown<TextTapToStartCR>(UIType::TapToStart);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->TouchWaiting());  // its appear animation has begun since
    run.Run(1.0f);
    EXPECT_EQ(run.Showing(), (std::vector<UIType>{UIType::TapToStart}));
    EXPECT_TRUE(run.session->Objects().sison->GetAnimator()->IsInState("Hidden"));

    // Now a release counts, wherever and whenever the finger went down.
    run.input.mouseUp = true;
    run.Frame();
    run.Run(0.6f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::TapToStart));
    EXPECT_TRUE(run.session->Objects().sison->GetAnimator()->IsInState("Appearing"));
}

// A returning player, away for a while, then greeted.
struct Returning {
    tp::ScriptedRandom random;  // outlives the session that draws from it
    SceneRun run;

    void Start(double secondsAway, std::initializer_list<int> draws = {}) {
        scene_test::PrepareReturningSave(run, 9000, 2000, 10000, 500, 0);  // enough HP for two days
        run.clock.Advance(secondsAway);
        run.Start();
        for (int d : draws) random.Push(d);
        run.session->Scene().MutableServices().random = &random;
        scene_test::AddStandInViews(run);
        run.Run(0.3f);
    }
};

TEST(Visit, TheTalkKnowsHowLongThePlayerWasAway) {
    // Every draw 0 (the queue runs dry): the absence rule is asked first.
    struct Case {
        double secondsAway;
        std::initializer_list<int> draws;
        const char* talk;
    };
    const Case cases[] = {
        {2 * 86400.0, {}, "T_Random06"},  // two days: the long-absence talk
        {100.0, {0, 0}, "T_Random03"},    // back so soon
        {100.0, {0, 1}, "T_Random04"},
        {100.0, {0, 2}, "T_Random05"},
    };
    for (const Case& c : cases) {
        Returning r;
        r.Start(c.secondsAway, c.draws);
        EXPECT_EQ(TalkId(r.run), c.talk) << c.secondsAway;
        EXPECT_TRUE(scene_test::TalkRunning(r.run)) << c.secondsAway;
        // The time check still ran first: the stored HP time is now.
        EXPECT_LT(
            r.run.session->Objects().data->Now().SecondsSince(r.run.session->Objects().data->GetTimeHP()),
            60.0);
        // Before the talk ends, the main screen waits.
        EXPECT_FALSE(Has(r.run.Showing(), UIType::MainGuages)) << c.secondsAway;
        scene_test::FinishVisitTalk(r.run);
        EXPECT_TRUE(Has(r.run.Showing(), UIType::MainGuages)) << c.secondsAway;
        EXPECT_TRUE(Has(r.run.Showing(), UIType::TextMoney)) << c.secondsAway;
        ASSERT_NE(r.run.Shown<ScrollViewController>(UIType::ScrollView), nullptr);
        EXPECT_FALSE(r.run.Shown<ScrollViewController>(UIType::ScrollView)->EnableWatarOnly());
    }
}

TEST(Visit, AReturningPlayerSeesHimAtOnceInHisStoredColour) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1500, 0, 10000, 0, 0);
    {
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        store->SetInt("Sison_Color", 2);  // Red
        store->Save();
    }
    run.Start();
    run.Frame();
    SisonCR& sison = *run.session->Objects().sison;
    EXPECT_EQ(sison.SisonHead->sprite, "Images/Sison/Head_Red");
    EXPECT_EQ(sison.SisonBody->sprite, "Images/Sison/Body_Red");
    EXPECT_TRUE(sison.GetAnimator()->IsInState("Visible"));
    // And he can be taken away at once (an ending does it).
    sison.Invisible();
    run.Frame();
    EXPECT_TRUE(sison.GetAnimator()->IsInState("Hidden"));
}

TEST(Visit, AColourOutsideTheTableKeepsHimBlue) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1500, 0, 10000, 0, 0);
    {
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        store->SetInt("Sison_Color", 40);
        store->Save();
    }
    tp::LogCapture log;
    run.Start();
    run.Frame();
    EXPECT_EQ(run.session->Objects().sison->SisonHead->sprite, "Images/Sison/Head_Blue");
    EXPECT_TRUE(log.Contains("suit colour 40 is no colour"));
}

}  // namespace

// A talk set that cannot be read leaves him silent, never the player stuck.
TEST(MissingTalks, TheOpeningAndTheVisitGoOnWithoutTheirTalks) {
    {
        Opening o;
        o.run.Start();
        o.run.session->Objects().controller->Param.TalkDataManager->EnJson = nullptr;
        scene_test::AddStandInViews(o.run);
        tp::LogCapture log;
        o.run.Run(1.0f);
        o.run.Tap();
        o.WatchHimAppear();
        scene_test::WaitForTitleToGo(o.run);
        EXPECT_GE(log.Count(tp::LogLevel::Warning, "T_Opening01"), 1);
        EXPECT_GE(log.Count(tp::LogLevel::Warning, "T_Opening02"), 1);
        EXPECT_EQ(o.run.mixer.CountPlays("Sounds/Opening"), 1);
        ASSERT_NE(o.ItemList(), nullptr);
        EXPECT_TRUE(o.ItemList()->EnableWatarOnly());
    }
    {
        SceneRun run;
        scene_test::PrepareReturningSave(run, 1500, 0, 10000, 0, 0);
        run.Start();
        run.session->Objects().controller->Param.TalkDataManager->EnJson = nullptr;
        scene_test::AddStandInViews(run);
        tp::LogCapture log;
        run.Run(0.5f);
        EXPECT_GE(log.Count(tp::LogLevel::Warning, "visit talk"), 1);
        EXPECT_TRUE(Has(run.Showing(), UIType::MainGuages));
        EXPECT_FALSE(Has(run.Showing(), UIType::ButtonSkip));
    }
}
