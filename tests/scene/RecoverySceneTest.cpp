/*
 * Checks the recovery panel shown at zero HP: how it looks while it waits, and where its two
 * buttons lead. The Collapsed fixture prepares a save at 0 HP and runs the full session for a
 * second, so its tests begin with the panel already up and press buttons through simulated mouse
 * input. The last two tests build scenes of their own, one whose controller records calls and one
 * with a scripted advertising service, and fire the button's click event directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/SisonCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/views/ButtonRewardRecoverCR.hpp"
#include "game/views/PanelRecoveryCR.hpp"
#include "game/views/SoundCR.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedServices.hpp"

namespace {

using scene_test::SceneRun;

bool Has(const std::vector<UIType>& views, UIType type) {
    for (UIType t : views)
        if (t == type) return true;
    return false;
}

// A returning player whose descendant ran out of HP while he was away.
class Collapsed : public ::testing::Test {
protected:
    SceneRun run;

    void SetUp() override {
        // The helper runs and closes a session of its own first, so the Start below opens a second
        // one on the save it leaves, with HP 0 and EN 10000.
        scene_test::PrepareReturningSave(run, 0, 0, 10000, 0, 0);
        run.Start();
        run.Run(1.0f);
    }
    // Null when the panel is not showing.
    PanelRecoveryCR* Panel() { return run.Shown<PanelRecoveryCR>(UIType::Recovery); }
    // Presses and releases over the named target in two successive frames. A failed lookup returns
    // from this helper only, so the calling test goes on to its own checks.
    void TapNamed(const std::string& name) {
        const auto point = run.session->FindTapTarget(name);
        ASSERT_TRUE(point.has_value()) << name;
        // The target's y runs down from the top of the 640-unit canvas while the mouse's y runs
        // up, so a target at y 600 is pressed at 40.
        run.input.mousePosition = {point->x, 640.0f - point->y};
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
    }
    tp::Animator& SisonAnimator() { return *run.session->Objects().sison->GetAnimator(); }
};

TEST_F(Collapsed, TheRecoveryPanelWaitsInSilenceWithHimLyingBehindIt) {
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Has(run.Showing(), UIType::MainGuages));
    EXPECT_FALSE(run.session->Objects().sound->BGMIsPlaying(0));
    EXPECT_FALSE(run.session->TalkState().talking);  // no visit talk
    EXPECT_TRUE(SisonAnimator().IsInState("Collapsed"));
    // Every layer of him lies down together, the blinking lids too.
    tp::Scene& scene = run.session->Scene();
    for (const char* layer : {"Body", "Weary", "Eyelids"}) {
        SCOPED_TRACE(layer);
        ASSERT_NE(scene.Find(layer), nullptr);
        EXPECT_FLOAT_EQ(scene.Find(layer)->transform().localRotationZ,
                        scene.Find("Head")->transform().localRotationZ);
    }
    // Equal angles alone would also pass with every layer upright at 0, so the head itself must be
    // turned past 80 degrees.
    EXPECT_GT(scene.Find("Head")->transform().localRotationZ, 80.0f);
    EXPECT_TRUE(run.session->FindTapTarget("ButtonGameOver").has_value());
    // No advertising service, so no video will ever load: the reward button looks ready.
    auto* look = Panel()->gameObject().GetComponentInChildren<ButtonRewardRecoverCR>();
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->Animator->GetBool("Loading"));
}

TEST_F(Collapsed, TheChecksEveryTenSecondsLeaveThePanelUpWithoutReplayingIt) {
    PanelRecoveryCR* panel = Panel();
    ASSERT_NE(panel, nullptr);
    tp::Animator& animator = *panel->GetAnimator();
    ASSERT_TRUE(animator.IsInState("Shown"));
    // 60 * 25 is 1500 frames, or 25 seconds, enough for two checks ten seconds apart. Testing
    // after every frame catches a replay that starts and settles again, which a single look at the
    // end would miss.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        run.Frame();
        ASSERT_TRUE(panel->gameObject().activeSelf()) << "frame " << frame;
        ASSERT_TRUE(animator.IsInState("Shown")) << "frame " << frame;
    }
    // A pool of one means the repeated checks made no second panel on top of the first.
    EXPECT_EQ(run.UI().FindPool(UIType::Recovery)->size(), 1u);
    EXPECT_TRUE(SisonAnimator().IsInState("Collapsed"));
}

TEST_F(Collapsed, SavingHimRestoresHPMusicAndTheMainScreen) {
    TapNamed("ButtonRecoveryReward");
    run.Run(1.0f);
    DataManager& data = *run.session->Objects().data;
    EXPECT_EQ(data.GetHP(), 1000);
    // Read through a separately opened store, so the restored HP has reached the file and not just
    // memory.
    EXPECT_EQ(tp::PrefsStore::OpenFile(run.SaveFile())->GetInt("PrefKey_3"), 1000);
    EXPECT_TRUE(run.session->Objects().sound->BGMIsPlaying(0));
    EXPECT_TRUE(Has(run.Showing(), UIType::MainGuages));
    EXPECT_FALSE(Has(run.Showing(), UIType::Recovery));
    EXPECT_TRUE(SisonAnimator().IsInState("Visible"));
    EXPECT_TRUE(run.session->TalkState().talking);  // his recovery talk
    // Eleven seconds is longer than the ten between checks, so at least one falls within this
    // wait.
    run.Run(11.0f);
    EXPECT_FALSE(Has(run.Showing(), UIType::Recovery));  // the next check finds him well
}

// Giving up ends the run in the game-over ending, which the ending scene plays.
TEST(RecoveryGiveUp, TheButtonStartsTheGameOverEnding) {
    game_test::GameScene game;
    game.Frame(1.0f / 60.0f);
    auto* panel = dynamic_cast<PanelRecoveryCR*>(game.Param().UIManager->ShowUI(UIType::Recovery));
    ASSERT_NE(panel, nullptr);
    game.Frame(1.0f / 60.0f);
    tp::GameObject* giveUp = game.scene.Find("ButtonGameOver");
    ASSERT_NE(giveUp, nullptr);
    giveUp->GetComponent<tp::Button>()->onClick.Invoke();
    // The controller in this scene records the request for an ending, so the exact list also
    // proves that one click asks for it once.
    EXPECT_EQ(game.controller->calls, (std::vector<std::string>{"StartEnding ED_GameOver"}));
    EXPECT_EQ(game.mixer.CountPlays("Sounds/Button"), 1);
    EXPECT_FALSE(panel->Show());
    EXPECT_EQ(game.data->GetHP(), 1000);  // nothing granted
}

// With an advertising service the button looks loading until a rewarded video is loaded.
TEST(RecoveryRewardButton, TheLoadingLookFollowsTheRewardedVideo) {
    tp::test::ScriptedAdService ads;
    // The options are built by a lambda called on the spot because the scene takes them at
    // construction. ads is declared first so that it outlives the scene holding its address.
    tp::test::TestScene game{[&ads] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        options.services.Ads = &ads;
        return options;
    }()};
    game.Frame(1.0f / 60.0f);
    UIBase* panel = game.Param().UIManager->ShowUI(UIType::Recovery);
    ASSERT_NE(panel, nullptr);
    auto* look = panel->gameObject().GetComponentInChildren<ButtonRewardRecoverCR>();
    GoogleAdMobController& admob = *game.Param().GoogleAdMobController;
    game.Frame(1.0f / 60.0f);
    EXPECT_TRUE(look->Animator->IsInState("Loading"));

    admob.RequestAndLoadRewardedAd();
    ads.Answer(true, 2);
    // Each change to the video is followed by a frame before the look is read, which gives the
    // button and its animator the chance to update.
    game.Frame(1.0f / 60.0f);
    EXPECT_TRUE(look->Animator->IsInState("Ready"));

    admob.DestroyRewardedAD();
    game.Frame(1.0f / 60.0f);
    EXPECT_TRUE(look->Animator->IsInState("Loading"));
    // Loading or not, the button saves him.
    DataManager& data = *game.Param().DataManager;
    data.Initialize();
    data.SetHP(0);
    // HP was set to 0 just above and the video has been destroyed, so the 1000 can come only from
    // this click.
    look->Button->onClick.Invoke();
    EXPECT_EQ(data.GetHP(), 1000);
}

}  // namespace
