#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"

namespace {

// A controller whose advertising service always has an interstitial ready and
// counts the ones it shows. With no item animation, talk runner or talks in the
// scene, a send settles as soon as it starts.
class AdController : public GameController {
public:
    int shown = 0;
    std::vector<int> shownAfterSend;
    int sends = 0;

private:
    void SceneStart() override {}
    bool IsReady_Interstitial() override { return true; }
    void ShowAD(PlacementType type) override {
        if (type == PlacementType::Intersatial) shownAfterSend.push_back(sends);
    }
    void StartEnding(EndingType /*type*/, bool /*fromEndingList*/) override {}
};

class Interstitial : public ::testing::Test {
protected:
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    tp::Device device;
    std::unique_ptr<tp::PrefsStore> store = tp::PrefsStore::InMemory();
    tp::Scene scene{tp::SceneServices{&clock, nullptr, &mixer, nullptr, &device}};
    tp::LogCapture log;  // every send here says it has no machine and no talk
    AdController* controller = nullptr;
    DataManager* data = nullptr;

    void SetUp() override {
        auto deferred = scene.DeferLifecycle();
        scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        controller = &scene.CreateObject("GameController").AddComponent<AdController>();
        data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
        data->Store = store.get();
        controller->Param.DataManager = data;
        controller->Param.EndingFlagChecker =
            &scene.CreateObject("EndingFlagChecker").AddComponent<EndingFlagChecker>();
        GameController::Set_Instance(controller);
    }
    void TearDown() override { GameController::Set_Instance(nullptr); }

    void Sends(int count) {
        data->Initialize();
        data->TutrialIsDone(true);
        data->IncreaseItemCount(ItemType::I_Water);
        for (int i = 0; i < count; ++i) {
            data->SetEN(10000);
            ++controller->sends;
            controller->eventStart(ItemType::I_Water);
        }
    }
};

TEST_F(Interstitial, FollowsSendsOneTenAndNineteenOfTwenty) {
    Sends(20);
    EXPECT_EQ(data->GetItemCount(ItemType::I_Water), 21);  // every send settled
    EXPECT_EQ(controller->shownAfterSend, (std::vector<int>{1, 10, 19}));
    EXPECT_EQ(data->InterstatialCount(), 2);  // two sends after the last one
    EXPECT_EQ(store->GetInt("InterStatialCount"), 2);
}

TEST_F(Interstitial, NeverShowsWithAdsSwitchedOff) {
    data->Initialize();
    data->set_AD_Setting(true);
    Sends(20);
    EXPECT_TRUE(controller->shownAfterSend.empty());
    EXPECT_EQ(data->InterstatialCount(), 0);
}

TEST(SendSettling, WithNoSendInFlightNothingIsWritten) {
    tp::FakeClock clock;
    tp::Scene scene{tp::SceneServices{&clock}};
    auto store = tp::PrefsStore::InMemory();
    GameController* controller = nullptr;
    DataManager* data = nullptr;
    {
        auto deferred = scene.DeferLifecycle();
        scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        controller = &scene.CreateObject("GameController").AddComponent<AdController>();
        data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
        data->Store = store.get();
        controller->Param.DataManager = data;
    }
    data->Initialize();
    data->SetMoney(1234);
    tp::LogCapture log;
    controller->OnItemSendTalkFinished();  // a settling run twice, or with no send started
    EXPECT_EQ(data->GetMoney(), 1234);
    EXPECT_EQ(data->GetEN(), 10000);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "no send in flight"), 1);
}

}  // namespace
