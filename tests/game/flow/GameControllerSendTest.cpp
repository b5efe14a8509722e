#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "support/ScriptedServices.hpp"
#include "support/TestScene.hpp"

namespace {

using tp::test::TestScene;

// The game's scene without talk sets or pictures: every send goes through the
// machine and settles when the item has gone, with no talk to wait for. The
// advertising service always has an interstitial loaded; each one shown is closed
// after its send and the next one loads at once.
class Interstitial : public ::testing::Test {
protected:
    tp::LogCapture log;  // every send here says its talk is missing
    tp::test::ScriptedAdService ads;
    TestScene game{[this] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        options.services.Ads = &ads;
        return options;
    }()};
    GameController& controller = *game.objects.controller;
    GoogleAdMobController& admob = *game.Param().GoogleAdMobController;
    DataManager& data = *game.Param().DataManager;
    std::vector<int> shownAfterSend;
    AdHandle nextAd = 1;

    void SetUp() override {
        game.Frame(1.0f / 60.0f);
        data.Initialize();
        data.TutrialIsDone(true);
        data.IncreaseItemCount(ItemType::I_Water);  // the first water belongs to the opening
        admob.RequestAndLoadInterstitialAd();
        ads.Answer(false, nextAd++);
    }
    void Sends(int count) {
        for (int i = 1; i <= count; ++i) {
            data.SetEN(10000);
            controller.eventStart(ItemType::I_Water);
            for (int frame = 0; frame < 160; ++frame) game.Frame(1.0f / 60.0f);
            if (!ads.closeShown) continue;
            shownAfterSend.push_back(i);
            std::exchange(ads.closeShown, {})();
            game.Frame(1.0f / 60.0f);
            ads.Answer(false, nextAd++);
        }
    }
};

TEST_F(Interstitial, FollowsSendsOneTenAndNineteenOfTwenty) {
    Sends(20);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Water), 21);  // every send settled
    EXPECT_EQ(shownAfterSend, (std::vector<int>{1, 10, 19}));
    EXPECT_EQ(game.store->GetInt("InterStatialCount"), 2);  // two sends after the last one
}

TEST_F(Interstitial, NeverShowsWithAdsSwitchedOff) {
    data.set_AD_Setting(true);
    Sends(20);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Water), 21);
    EXPECT_TRUE(shownAfterSend.empty());
    EXPECT_EQ(data.InterstatialCount(), 0);
}

// An edited save may hold figures near the int limit: a send adds to them without wrapping.
TEST_F(Interstitial, ASendOnFiguresNearTheIntLimitStopsAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    data.SetHP(kMax);
    data.SetEXP(kMax);
    data.SetMoney(kMax);
    data.set_Ranking_Point(kMax);
    Sends(1);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Water), 2);  // the send settled
    EXPECT_GT(data.GetHP(), kMax - 1000);
    EXPECT_GT(data.GetEXP(), kMax - 1000);
    EXPECT_GT(data.GetMoney(), kMax - 100000);
    EXPECT_GT(data.Ranking_Point(), kMax - 1000);
}

TEST(SendSettling, WithNoSendInFlightNothingIsWritten) {
    TestScene game{[] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        return options;
    }()};
    DataManager& data = *game.Param().DataManager;
    data.Initialize();
    data.SetMoney(1234);
    tp::LogCapture log;
    game.objects.controller->OnItemSendTalkFinished();  // a settling run twice, or with no send started
    EXPECT_EQ(data.GetMoney(), 1234);
    EXPECT_EQ(data.GetEN(), 10000);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "no send in flight"), 1);
}

}  // namespace
