#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "engine/ui/Text.hpp"

namespace {

using scene_test::Runner;
using scene_test::SceneRun;

TalkDataPtr TitleBreakTalk() {
    TalkData::Builder talk = TalkData::Builder::Instance().SetID("Signals");
    talk.AddPage(Page::Builder::Instance().SetText("Before the title.").BuildPage());
    talk.AddPage(Page::Builder::Instance()
                     .SetText("After the title.")
                     .AddPreEtype(FukidashiEventType::EV_ViewTitle)
                     .BuildPage());
    return talk.BuildTalkData();
}

std::string ShownText(SceneRun& run) {
    for (const auto& weak : Runner(run).ListFukidashi())
        if (FukidashiCR* b = weak.Get(); b != nullptr && b->gameObject().activeSelf() && b->Show())
            return b->_CurrentText;
    return {};
}

// In the real scene, nothing but the scene tells the runner that a bubble has
// settled beside him or that a break is over.
TEST(TalkSignals, ABubbleSettlesTheFrameAfterItStartsAndATitleBreakWaitsForTheTitle) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1500, 0, 10000, 0, 0);
    run.Start();
    scene_test::AddStandInViews(run);
    scene_test::FinishVisitTalk(run);
    ASSERT_FALSE(scene_test::TalkRunning(run));

    Runner(run).Talk(TitleBreakTalk());
    EXPECT_NE(Runner(run).FukidashiNow(), nullptr);  // started, not yet settled
    run.Frame();
    run.Frame();
    EXPECT_EQ(Runner(run).FukidashiNow(), nullptr);
    EXPECT_EQ(ShownText(run), "Before the title.");

    scene_test::TapThroughTalk(run, "Signals", 2);
    run.Run(0.3f);
    // Held at the break: the title comes, and no bubble meanwhile.
    EXPECT_TRUE(Runner(run).TaihiPages);
    EXPECT_NE(run.Shown<UIBase>(UIType::Title), nullptr);
    EXPECT_EQ(ShownText(run), "");

    scene_test::WaitForTitleToGo(run);
    EXPECT_EQ(run.Shown<UIBase>(UIType::Title), nullptr);
    EXPECT_FALSE(Runner(run).TaihiPages);
    EXPECT_EQ(ShownText(run), "After the title.");
    EXPECT_EQ(Runner(run).FukidashiNow(), nullptr);
}

}  // namespace
