#include <gtest/gtest.h>

#include <vector>

#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "support/TestScene.hpp"

namespace {

using tp::test::TestScene;

// The advertising service of these tests always has an interstitial ready and
// records after which send each one was shown.
class AdController : public tp::test::QuietController {
public:
    std::vector<int> shownAfterSend;
    int sends = 0;

private:
    bool IsReady_Interstitial() override { return true; }
    void ShowAD(PlacementType type) override {
        if (type == PlacementType::Intersatial) shownAfterSend.push_back(sends);
    }
};

// The game's scene without talk sets or pictures: every send goes through the
// machine and settles when the item has gone, with no talk to wait for.
class Interstitial : public ::testing::Test {
protected:
    tp::LogCapture log;  // every send here says its talk is missing
    TestScene game{[] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<AdController>();
        return options;
    }()};
    AdController& controller = game.ControllerAs<AdController>();
    DataManager& data = *game.Param().DataManager;

    void SetUp() override {
        game.Frame(1.0f / 60.0f);
        data.Initialize();
        data.TutrialIsDone(true);
        data.IncreaseItemCount(ItemType::I_Water);  // the first water belongs to the opening
    }
    void Sends(int count) {
        for (int i = 0; i < count; ++i) {
            data.SetEN(10000);
            ++controller.sends;
            controller.eventStart(ItemType::I_Water);
            for (int frame = 0; frame < 160; ++frame) game.Frame(1.0f / 60.0f);
        }
    }
};

TEST_F(Interstitial, FollowsSendsOneTenAndNineteenOfTwenty) {
    Sends(20);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Water), 21);  // every send settled
    EXPECT_EQ(controller.shownAfterSend, (std::vector<int>{1, 10, 19}));
    EXPECT_EQ(game.store->GetInt("InterStatialCount"), 2);  // two sends after the last one
}

TEST_F(Interstitial, NeverShowsWithAdsSwitchedOff) {
    data.set_AD_Setting(true);
    Sends(20);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Water), 21);
    EXPECT_TRUE(controller.shownAfterSend.empty());
    EXPECT_EQ(data.InterstatialCount(), 0);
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
