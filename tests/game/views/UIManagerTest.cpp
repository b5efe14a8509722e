/*
 * Checks how the view manager builds, pools and hides views by type. SetUp adds counting
 * templates, the tests show and hide through ShowUI, HideUI and HideAllUI, and frames play the 0.2
 * s appear and disappear clips in between. A type's pool is made on its first show, grows when no
 * inactive view can be reused, and keeps the entry of a destroyed view. The builds map tells a
 * reused view from a new one.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.hpp"
#include "engine/sys/Log.hpp"

namespace {

using views_test::ViewScene;

class Pooling : public ::testing::Test {
protected:
    void SetUp() override {
        game.AddTemplate(UIType::MainGuages);
        game.AddTemplate(UIType::TextMoney);
        game.AddTemplate(UIType::Title, false);
        game.Frame();
    }
    ViewScene game;
    // Bound to a member of game, so game has to be declared before it.
    UIManager& ui = *game.ui;
};

TEST_F(Pooling, ShowingATypeTwiceReturnsTheSameViewWithoutRestartingIt) {
    UIBase* first = ui.ShowUI(UIType::MainGuages);
    ASSERT_NE(first, nullptr);
    // Six frames, half of the appear clip, so a restart would show as a changed clip time.
    game.Run(0.1f);
    const float played = first->gameObject().GetComponent<tp::Animator>()->NormalizedTime();
    EXPECT_EQ(ViewScene::State(first), "Appearing");
    EXPECT_EQ(ui.ShowUI(UIType::MainGuages), first);
    EXPECT_EQ(first->gameObject().GetComponent<tp::Animator>()->NormalizedTime(), played);
    EXPECT_NE(first->transform().localScale.x, 0.0f);  // not shrunk to start over
    EXPECT_EQ(game.builds[UIType::MainGuages], 1);
}

TEST_F(Pooling, ANewViewStartsAtScaleZeroAsTheLastChildOfItsParent) {
    UIBase* guages = ui.ShowUI(UIType::MainGuages);
    UIBase* title = ui.ShowUI(UIType::Title);
    EXPECT_EQ(guages->gameObject().parent(), &game.safeArea->gameObject());
    EXPECT_EQ(title->gameObject().parent(), &game.canvas->gameObject());
    EXPECT_EQ(title->gameObject().GetSiblingIndex(),
              static_cast<int>(game.canvas->gameObject().children().size()) - 1);
    // No frame has run since ShowUI, so the scale is still the starting zero; the clip then brings
    // it to one.
    EXPECT_EQ(guages->transform().localScale.x, 0.0f);
    EXPECT_TRUE(guages->Show());
    game.Run(0.3f);
    EXPECT_EQ(ViewScene::State(guages), "Shown");
    EXPECT_FLOAT_EQ(guages->transform().localScale.x, 1.0f);
}

TEST_F(Pooling, AViewStillHidingIsNotReusedAndTheLaterOneIsReusedAfterwards) {
    UIBase* first = ui.ShowUI(UIType::MainGuages);
    game.Run(0.3f);
    ui.HideUI(UIType::MainGuages);
    game.Frame();
    EXPECT_EQ(ViewScene::State(first), "Disappearing");
    EXPECT_TRUE(ui.IsExistActive(UIType::MainGuages));

    UIBase* second = ui.ShowUI(UIType::MainGuages);
    EXPECT_NE(second, first);
    EXPECT_EQ(game.builds[UIType::MainGuages], 2);
    // Long enough for the first view to finish hiding and the second to finish appearing, 0.2 s
    // each.
    game.Run(0.3f);
    EXPECT_FALSE(first->gameObject().activeSelf());
    ui.HideUI(UIType::MainGuages);
    game.Run(0.3f);
    EXPECT_FALSE(second->gameObject().activeSelf());

    EXPECT_EQ(ui.ShowUI(UIType::MainGuages), second);  // the last inactive one in the pool
    EXPECT_EQ(game.builds[UIType::MainGuages], 2);
    ASSERT_NE(ui.FindPool(UIType::MainGuages), nullptr);
    EXPECT_EQ(ui.FindPool(UIType::MainGuages)->size(), 2u);
}

TEST_F(Pooling, HideAllSkipsTheFinishActionThatHideRunsAtTheEndOfTheDisappearClip) {
    int finished = 0;
    UIBase* view = ui.ShowUI(UIType::TextMoney);
    view->set_FinishedAction([&] { ++finished; });
    game.Run(0.3f);
    ui.HideAllUI();
    // HideAllUI turns the view off within the call instead of playing the disappear clip, whose
    // end would run the action.
    EXPECT_FALSE(view->gameObject().activeSelf());
    game.Run(0.5f);
    EXPECT_EQ(finished, 0);

    EXPECT_EQ(ui.ShowUI(UIType::TextMoney), view);  // reused, the action kept
    game.Run(0.3f);
    ui.HideUI(UIType::TextMoney);
    // Half of the disappear clip; the action waits for the rest of it.
    game.Run(0.1f);
    EXPECT_EQ(finished, 0);  // still disappearing
    game.Run(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(Pooling, AHidingViewIsActiveButNotListedAsShowing) {
    UIBase* money = ui.ShowUI(UIType::TextMoney);
    UIBase* guages = ui.ShowUI(UIType::MainGuages);
    UIBase* title = ui.ShowUI(UIType::Title);
    EXPECT_EQ(ui.GetUIShowingAll(),
              (std::vector<UIBase*>{money, guages, title}));  // types in the order first shown
    game.Run(0.3f);
    ui.HideUI(UIType::MainGuages);
    game.Frame();
    // The disappear clip is still playing, so the object is active although the view no longer
    // counts as showing.
    EXPECT_TRUE(ui.IsExistActive(UIType::MainGuages));
    EXPECT_EQ(ui.GetUIShowingAll(), (std::vector<UIBase*>{money, title}));
}

TEST_F(Pooling, ATypeNeverShownHasNoPool) {
    ui.HideUI(UIType::TextMoney);
    EXPECT_FALSE(ui.IsExistActive(UIType::TextMoney));
    // Hiding or asking about an unknown type must not create an empty pool as a side effect.
    EXPECT_EQ(ui.FindPool(UIType::TextMoney), nullptr);
    EXPECT_EQ(game.builds[UIType::TextMoney], 0);
}

TEST_F(Pooling, WhileShowingIsNotAllowedNothingIsShownOrChanged) {
    UIBase* guages = ui.ShowUI(UIType::MainGuages);
    game.Run(0.3f);
    ui.AllowShowUI = false;
    EXPECT_EQ(ui.ShowUI(UIType::MainGuages), nullptr);
    EXPECT_EQ(ui.ShowUI(UIType::TextMoney), nullptr);
    // A refused show leaves no pool behind, and the view already on screen keeps its state and
    // scale.
    EXPECT_EQ(ui.FindPool(UIType::TextMoney), nullptr);
    EXPECT_EQ(ViewScene::State(guages), "Shown");
    EXPECT_FLOAT_EQ(guages->transform().localScale.x, 1.0f);
}

TEST_F(Pooling, ADestroyedViewIsSkippedWithAWarning) {
    UIBase* money = ui.ShowUI(UIType::TextMoney);
    UIBase* guages = ui.ShowUI(UIType::MainGuages);
    money->OnDestroySelf();
    // The frame lets the destruction take effect. The log capture starts after it, so that just
    // the warnings from the query below are counted.
    game.Frame();
    tp::LogCapture log;
    EXPECT_EQ(ui.GetUIShowingAll(), (std::vector<UIBase*>{guages}));
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "target is nullTextMoney"), 1);
    EXPECT_FALSE(ui.IsExistActive(UIType::TextMoney));
    UIBase* again = ui.ShowUI(UIType::TextMoney);  // a new one beside the empty entry
    ASSERT_NE(again, nullptr);
    // One empty entry left by the destroyed view and one new view.
    EXPECT_EQ(ui.FindPool(UIType::TextMoney)->size(), 2u);
}

TEST_F(Pooling, ATypeWithoutATemplateShowsNothing) {
    tp::LogCapture log;
    EXPECT_EQ(ui.ShowUI(UIType::Menu), nullptr);
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "Menu"), 1);
}

TEST_F(Pooling, IgnoredTouchTypesAreTheScenesList) {
    ui.ListIgnoreTouch = {UIType::TextMoney, UIType::FF};
    EXPECT_TRUE(ui.IsIgnoreTouch(UIType::FF));
    EXPECT_FALSE(ui.IsIgnoreTouch(UIType::Menu));
}

TEST_F(Pooling, AViewShownDuringFastForwardStartsAtItsSpeed) {
    game.AddTemplate(UIType::FF);
    ui.Initialize();
    game.ff->set_AllowFF(true);
    game.Press();
    UIBase* guages = ui.ShowUI(UIType::MainGuages);
    // The view is shown after the press, so it has to take up the speed already in force; the
    // release then changes it while it is on screen.
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 2.5f);
    game.Release();
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 1.0f);
}

}  // namespace
