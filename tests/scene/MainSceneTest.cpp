#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include "SceneFixture.hpp"
#include "TalkSteps.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/SisonCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/TextMoneyController.hpp"

namespace {

using scene_test::SceneRun;

// The opening of the game as a new player meets it.
TEST(MainScene, AFirstLaunchWaitsForATapOnAFreshSave) {
    SceneRun run;
    run.Start();
    run.Run(1.0f);
    EXPECT_EQ(run.Showing(), (std::vector<UIType>{UIType::TapToStart}));
    EXPECT_TRUE(run.Drawn("Tap to Start"));
    EXPECT_EQ(run.mixer.CountPlays("Sounds/BGM1"), 0);  // no music before the opening

    ASSERT_TRUE(std::filesystem::exists(run.SaveFile()));  // written at once, not at quit
    auto saved = tp::PrefsStore::OpenFile(run.SaveFile());
    EXPECT_EQ(saved->GetInt("PrefKey_0"), 1);
    EXPECT_EQ(saved->GetInt("PrefKey_1"), 0);
    EXPECT_EQ(saved->GetInt("PrefKey_3"), 1000);
    EXPECT_EQ(saved->GetInt("PrefKey_5"), 10000);
    EXPECT_EQ(saved->GetInt("PrefKey_6"), 0);

    run.Tap();
    EXPECT_TRUE(run.Showing().empty());
    run.Run(0.5f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::TapToStart));
    EXPECT_TRUE(run.session->Objects().sison->GetAnimator()->IsInState("Appearing"));  // the opening begins
    // No time passes for the game before the opening is done.
    run.clock.Advance(3600);
    run.Run(12.0f);
    EXPECT_EQ(run.session->Objects().data->GetHP(), 1000);
}

TEST(MainScene, AReturningPlayerSeesTheMessageTheGaugesAndTheMoney) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 650, 4200, 7000, 1230, 3);
    run.clock.Advance(600);
    run.Start();
    run.Run(0.5f);
    // The message first, with his visit talk; the main screen when the talk ends.
    EXPECT_EQ(run.Showing().front(), UIType::TextTimePassed);
    EXPECT_EQ(run.mixer.CountPlays("Sounds/BGM1"), 1);
    EXPECT_TRUE(run.Drawn("600sec"));
    EXPECT_TRUE(run.Drawn("HP -20"));
    EXPECT_TRUE(run.Drawn("EN +330"));
    EXPECT_TRUE(scene_test::TalkRunning(run));
    EXPECT_EQ(run.Shown<MainGuagesCR>(UIType::MainGuages), nullptr);
    scene_test::FinishVisitTalk(run);
    const std::vector<UIType> showing = run.Showing();
    EXPECT_NE(std::find(showing.begin(), showing.end(), UIType::TextMoney), showing.end());
    EXPECT_TRUE(run.Drawn("1230"));
    EXPECT_TRUE(run.Drawn("Loops:3"));

    auto* guages = run.Shown<MainGuagesCR>(UIType::MainGuages);
    ASSERT_NE(guages, nullptr);
    EXPECT_EQ(guages->GuageHP->_nowValue, 630);
    EXPECT_EQ(guages->GuageEN->_nowValue, 7330);
    EXPECT_EQ(guages->GuageEXP->_nowValue, 4200);
    run.Run(6.0f);  // the bars have grown to their values
    EXPECT_FLOAT_EQ(guages->GuageHP->gameObject().GetComponent<tp::Image>()->fillAmount(), 0.63f);
    EXPECT_FLOAT_EQ(guages->GuageEXP->gameObject().GetComponent<tp::Image>()->fillAmount(), 0.42f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::TextTimePassed));  // gone by itself
}

TEST(MainScene, AReturningPlayerWithNoHPLeftMeetsTheRecoveryPanel) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 100, 0, 0, 0, 0);
    run.clock.Advance(3600);
    run.Start();
    run.Run(0.5f);
    EXPECT_EQ(run.session->Objects().data->GetHP(), 0);
    EXPECT_EQ(run.Showing(), (std::vector<UIType>{UIType::Recovery}));  // the message went with HideAllUI
    EXPECT_TRUE(run.Drawn("He Has Collapsed"));
    EXPECT_FALSE(run.session->Objects().sound->BGMIsPlaying());
}

TEST(MainScene, ASettledScreenIsNotDrawnAgain) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1000, 0, 10000, 0, 0);
    run.Start();
    // Stilled, the world's idle motions leave nothing to draw.
    for (const char* name : {"Breath", "Dust", "Lamps"}) {
        tp::GameObject* ambient = run.session->Scene().Find(name);
        ASSERT_NE(ambient, nullptr) << name;
        ambient->SetActive(false);
    }
    run.Frame();
    EXPECT_TRUE(run.session->WantsRedraw());
    scene_test::FinishVisitTalk(run);
    run.Run(8.0f);  // the bars grow for up to 400 frames
    tp::DrawList list;
    run.session->Draw(list);
    EXPECT_FALSE(list.commands.empty());
    run.Run(1.0f);
    EXPECT_FALSE(run.session->WantsRedraw());
    run.Tap();  // a tap changes nothing on this screen
    EXPECT_FALSE(run.session->WantsRedraw());
}

TEST(MainScene, ADamagedSaveIsMovedAsideAndTheGameStartsFresh) {
    SceneRun run;
    {
        std::ofstream junk(run.SaveFile());
        junk << "not a database";
    }
    run.Start();
    run.Run(0.5f);
    EXPECT_EQ(run.Showing(), (std::vector<UIType>{UIType::TapToStart}));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path))
        files += entry.is_regular_file();
    EXPECT_GE(files, 2);  // the fresh save and the one moved aside
}

}  // namespace
