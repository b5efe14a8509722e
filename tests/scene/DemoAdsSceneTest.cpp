#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/AdCardCR.hpp"
#include "game/services/GoogleAdMobController.hpp"

namespace {

using scene_test::SceneRun;

// The demo advertising service in the real game: its card is the interstitial,
// and a tap on it closes it.
class DemoAds : public ::testing::Test {
protected:
    SceneRun run;

    void SetUp() override {
        run.demoAds = true;
        scene_test::PrepareReturningSave(run, 5000, 0, 10000, 0, 0);
        {
            auto store = tp::PrefsStore::OpenFile(run.SaveFile());
            store->SetInt("ItemKey_I_Water", 1);  // the first water belongs to the opening
            store->Save();
        }
        run.Start();
        scene_test::FinishVisitTalk(run);
        WaitForInterstitial();
    }
    AdCardCR& Card() { return *run.session->Objects().adCard; }
    GoogleAdMobController& Ads() { return *run.session->Objects().ads; }
    // Loads answer after a short delay; a second failure in a row waits for the minute check.
    void WaitForInterstitial() {
        for (int i = 0; i < 150 && !Ads().IsReady_Interstitial(); ++i) run.Run(1.0f);
        ASSERT_TRUE(Ads().IsReady_Interstitial());
    }
    void TapNamed(const std::string& name) {
        const auto point = run.session->FindTapTarget(name);
        ASSERT_TRUE(point.has_value()) << name;
        run.input.mousePosition = {point->x, 640.0f - point->y};
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
    }
    void SendWater() {
        run.session->Objects().data->SetEN(10000);
        run.session->Objects().controller->eventStart(ItemType::I_Water);
        run.Run(2.7f);
        for (int i = 0; i < 10 && scene_test::TalkRunning(run); ++i) {
            scene_test::Runner(run).SkipTalk();
            run.Run(0.5f);
        }
        run.Run(0.5f);
    }
};

TEST_F(DemoAds, TwentySendsShowTheCardAfterSendsOneTenAndNineteenOnly) {
    std::vector<int> shownAfter;
    for (int send = 1; send <= 20; ++send) {
        SendWater();
        if (!Card().IsShowing()) continue;
        shownAfter.push_back(send);
        EXPECT_TRUE(run.Drawn("Advertisement")) << send;
        TapNamed("AdCard");
        EXPECT_FALSE(Card().IsShowing());
        WaitForInterstitial();  // the closed one is replaced
    }
    EXPECT_EQ(run.session->Objects().data->GetItemCount(ItemType::I_Water), 21);
    EXPECT_EQ(shownAfter, (std::vector<int>{1, 10, 19}));
}

}  // namespace
