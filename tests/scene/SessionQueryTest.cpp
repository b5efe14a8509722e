#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/flow/GameController.hpp"
#include "game/talk/TalkDataManager.hpp"

namespace {

using scene_test::SceneRun;

// The mouse at a point given as scripts give it (canvas units, origin top left) on
// the fixture's 360 x 640 screen.
void TapAt(SceneRun& run, tp::Vec2 point) {
    run.input.mousePosition = {point.x, 640.0f - point.y};
    run.input.mouseDown = run.input.mouseHeld = true;
    run.Frame();
    run.input.mouseHeld = false;
    run.input.mouseUp = true;
    run.Frame();
}

TEST(SessionQuery, TheTapToStartPromptIsFoundUntilItIsTapped) {
    SceneRun run;
    run.Start();
    EXPECT_FALSE(run.session->FindTapTarget("TapToStart"));  // before the first frame nothing shows
    run.Run(0.5f);
    const auto point = run.session->FindTapTarget("TapToStart");
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 180.0f, 1.0f);
    EXPECT_NEAR(point->y, 320.0f, 1.0f);
    EXPECT_FALSE(run.session->FindTapTarget("NoSuchThing"));
    EXPECT_FALSE(run.session->TalkState().talking);

    TapAt(run, *point);
    run.Run(1.0f);
    EXPECT_FALSE(run.session->FindTapTarget("TapToStart"));
}

TEST(SessionQuery, TheTalkStateFollowsTheBubblesTypewriter) {
    SceneRun run;
    run.Start();
    run.Frame();
    MainSceneParam& param = run.session->Objects().controller->Param;
    TalkDataPtr talk = param.TalkDataManager->GetTalkData("I_Cake_0");
    ASSERT_TRUE(talk);
    const int pages = static_cast<int>(talk->ListPages->size());
    param.FukidashiManager->Talk(talk);
    run.Frame();
    param.FukidashiManager->OnCameraMovemeneFinished();  // the game's camera would settle on him

    int turned = 0;
    // A tap on the bubble is also a release that would end the tap-to-start wait
    // and start the opening: put the prompt away first.
    param.UIManager->HideAllUI();
    for (int frame = 0; frame < 60 * 60 && run.session->TalkState().talking; ++frame) {
        const TalkSnapshot state = run.session->TalkState();
        if (!state.pageComplete) {
            run.Frame();
            continue;
        }
        EXPECT_TRUE(run.session->FindTapTarget("Fukidashi"));
        EXPECT_GT(state.tapPoint.x, 0.0f);
        EXPECT_LT(state.tapPoint.x, 360.0f);
        EXPECT_GT(state.tapPoint.y, 0.0f);
        EXPECT_LT(state.tapPoint.y, 640.0f);
        TapAt(run, state.tapPoint);
        ++turned;
        EXPECT_FALSE(run.session->TalkState().pageComplete);  // the next page types, or the bubble closes
    }
    EXPECT_EQ(turned, pages);
    EXPECT_FALSE(run.session->TalkState().talking);
}

// Start-up is timed to the first text a player can read: some of the page typed
// in a bubble that has grown at least halfway out of its pop-in.
TEST(SessionQuery, TextShowsOnceTheBubbleHasGrownOutWithSomeOfItsPage) {
    SceneRun run;
    run.Start();
    run.Frame();
    MainSceneParam& param = run.session->Objects().controller->Param;
    EXPECT_FALSE(run.session->TalkState().textShown);
    param.FukidashiManager->Talk(param.TalkDataManager->GetTalkData("I_Cake_0"));
    run.Frame();
    param.FukidashiManager->OnCameraMovemeneFinished();
    EXPECT_FALSE(run.session->TalkState().textShown);  // just popping out
    int frames = 0;
    while (!run.session->TalkState().textShown && frames < 60) {
        run.Frame();
        ++frames;
    }
    EXPECT_TRUE(run.session->TalkState().textShown);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 30);  // within half a second
}

}  // namespace
