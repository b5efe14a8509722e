/*
 * Drives fast-forward through simulated touches and checks the three things it affects: the
 * animator speed of showing views, the speed of the sison figure and the FF mark. Fast-forward
 * starts when a touch begins while AllowFF is true, and ends on release or when permission is
 * withdrawn. The tests vary the order of permission, press and release, because that order decides
 * whether anything speeds up.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.hpp"
#include "engine/sys/Log.hpp"

namespace {

using views_test::ViewScene;

class FastForward : public ::testing::Test {
protected:
    // The templates are added before ShowUI asks for one. The 0.3 s run then gives the gauges view
    // time to play its opening before a test touches the screen.
    void SetUp() override {
        game.AddTemplate(UIType::MainGuages);
        game.AddTemplate(UIType::TextMoney);
        game.AddTemplate(UIType::FF);
        game.Frame();
        guages = game.ui->ShowUI(UIType::MainGuages);
        game.Run(0.3f);
    }
    // Reads the list of showing views, which the mark leaves as soon as it is told to close, even
    // while its object is still active and playing its last clip.
    bool MarkShowing() const {
        for (UIBase* view : game.ui->GetUIShowingAll())
            if (view->UIType == UIType::FF) return true;
        return false;
    }
    float SisonSpeed() const { return game.sison->GetAnimator()->speed; }

    ViewScene game;
    FFManager& ff = *game.ff;
    UIBase* guages = nullptr;
};

TEST_F(FastForward, HoldingTheScreenWhileAllowedSpeedsTheShowingViewsAndTheDescendant) {
    tp::LogCapture log;
    ff.set_AllowFF(true);
    EXPECT_TRUE(log.Contains("AllowFF True"));
    game.Press();
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(SisonSpeed(), 2.5f);
    EXPECT_TRUE(MarkShowing());
    // The mark was shown before the speed changed, so it plays at normal speed.
    EXPECT_FLOAT_EQ(game.ui->ShowUI(UIType::FF)->AnimatorSpeed(), 1.0f);
    game.Hold();
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 2.5f);
}

TEST_F(FastForward, ATouchThatBeganBeforeItWasAllowedDoesNothingUntilTheNextTouch) {
    game.Press();
    // Permission arrives with the finger already down. Held frames do not start fast-forward, only
    // a touch that begins while it is allowed, so the release and second press below are both
    // needed.
    ff.set_AllowFF(true);
    game.Hold();
    game.Hold();
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 1.0f);
    EXPECT_FALSE(MarkShowing());
    game.Release();
    game.Press();
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 2.5f);
}

TEST_F(FastForward, ForbiddingItWhileHeldReturnsEverythingToNormalAtOnce) {
    ff.set_AllowFF(true);
    game.Press();
    game.Run(0.3f);
    tp::LogCapture log;
    // No frame runs between this call and the checks, so the setter itself has to reset the speeds
    // and close the mark.
    ff.set_AllowFF(false);
    EXPECT_TRUE(log.Contains("AllowFF False"));
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(SisonSpeed(), 1.0f);
    EXPECT_FALSE(MarkShowing());
    game.Hold();
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 1.0f);
}

TEST_F(FastForward, EveryReleaseSetsTheShowingViewsBackToNormal) {
    guages->set_AnimatorSpeed(2.5f);  // whatever set it
    game.sison->SetAnimatorSpeed(2.5f);
    game.Press();  // not allowed: no fast-forward
    // The reset on release does not depend on fast-forward having been active: the manager never
    // left normal speed here, yet both animators drop from 2.5 to 1.
    game.Release();
    EXPECT_FLOAT_EQ(guages->AnimatorSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(SisonSpeed(), 1.0f);
    EXPECT_FALSE(MarkShowing());
}

TEST_F(FastForward, AViewShownDuringFastForwardPlaysFasterUntilTheFingerLifts) {
    ff.set_AllowFF(true);
    game.Press();
    UIBase* money = game.ui->ShowUI(UIType::TextMoney);
    EXPECT_FLOAT_EQ(money->AnimatorSpeed(), 2.5f);
    game.Run(0.1f);  // 0.25 s of its 0.2 s appear clip
    // At normal speed 0.1 s would leave the clip half played, so reaching Shown proves that the
    // faster rate was really applied.
    EXPECT_EQ(ViewScene::State(money), "Shown");
    game.Release();
    EXPECT_FLOAT_EQ(money->AnimatorSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(ff.GetNowSpeed(), 1.0f);
    game.Run(0.3f);
    EXPECT_FALSE(MarkShowing());
    EXPECT_FALSE(game.ui->IsExistActive(UIType::FF));  // the mark has played its disappear clip
}

TEST_F(FastForward, OnlyAnimatorsChangeSpeedNotTheGameClock) {
    ff.set_AllowFF(true);
    game.Press();
    const double before = game.scene.Time().time;
    // The clock must advance by one plain frame, not by 2.5 frames, although fast-forward is on.
    game.Hold();
    EXPECT_NEAR(game.scene.Time().time - before, views_test::kFrame, 1e-6);
}

TEST_F(FastForward, AViewsClipOpensAndClosesTheStretch) {
    guages->OnAnimationEvent("OnAllowFF");
    EXPECT_TRUE(ff.AllowFF());
    guages->OnAnimationEvent("OnDenyFF");
    EXPECT_FALSE(ff.AllowFF());
}

}  // namespace
