// A scene assembled with a piece missing: debug builds stop at the assertion; with
// the assertion turned to recovery (as in release) the game logs it and goes on
// with an answer that changes nothing.

#include <gtest/gtest.h>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/save/DataManager.hpp"
#include "support/GameFixture.hpp"

namespace {

TEST(MissingWiring, EndingCheckerWithoutSaveDataMeetsNoEnding) {
    game_test::GameScene game;
    game.data->Initialize();
    // With no items at all, a low-weapon ending would hold: it must not be picked from nothing.
    ASSERT_TRUE(game.checker->EndingFragCheck(EndingType::ED_Eaten));
    game.controller->Param.DataManager = nullptr;
    {
        tp::ScopedAssertRecovery recover;
        tp::LogCapture log;
        for (int n = 0; n < ToInt(EndingType::ED_Count); ++n)
            EXPECT_FALSE(game.checker->EndingFragCheck(static_cast<EndingType>(n))) << n;
        EXPECT_EQ(game.checker->GetWeaponValue(), 0);
        EXPECT_EQ(game.checker->GetAllEDRatio(), 0.0f);
        EXPECT_GE(log.Count(tp::LogLevel::Error, "no save data wired"), 1);
    }
    game.controller->Param.DataManager = game.data;
}

TEST(MissingWiring, DataManagerWithoutAStorePlaysOnAMemoryStoreThatSaysItIsNotSaving) {
    tp::Scene scene;
    auto& data = scene.CreateObject("DataManager").AddComponent<DataManager>();
    tp::ScopedAssertRecovery recover;
    tp::LogCapture log;
    data.Initialize();
    EXPECT_TRUE(data.Initialized);
    EXPECT_EQ(data.GetHP(), 1000);
    data.SetMoney(250);
    data.DataSave();
    EXPECT_EQ(data.GetMoney(), 250);
    EXPECT_EQ(data.SaveTrouble(), tp::PrefsStore::SaveTrouble::CannotWrite);
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "Assertion failed"), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "no store wired"), 1);
}

TEST(MissingWiring, AGameComponentWithoutAControllerSeesNothingWired) {
    tp::Scene scene;
    auto& checker = scene.CreateObject("EndingFlagChecker").AddComponent<EndingFlagChecker>();
    tp::ScopedAssertRecovery recover;
    tp::LogCapture log;
    EXPECT_EQ(checker.UIManager(), nullptr);
    EXPECT_EQ(checker.Param().DataManager, nullptr);
    EXPECT_FALSE(checker.EndingFragCheck(EndingType::ED_Living));
    checker.SE(SoundType::Button);  // no sound player either: nothing happens
    EXPECT_GE(log.Count(tp::LogLevel::Error, "without a GameController"), 1);
}

TEST(MissingWiringDeathTest, DebugBuildsStopAtTheMissingPiece) {
    if (!tp::kAssertAborts) GTEST_SKIP() << "this build recovers from failed assertions";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            tp::Scene scene;
            scene.CreateObject("DataManager").AddComponent<DataManager>().Initialize();
        },
        "DataManager has no store wired");
}

}  // namespace
