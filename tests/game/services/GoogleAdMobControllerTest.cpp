/*
 * Tests how the controller waits for consent, initialises the ad service, and then loads, shows
 * and replaces one interstitial and one rewarded ad. The scripted services record the calls and
 * leave each answer to the test, which also steps the frames by hand and so fixes the order of
 * events. Loads that follow a callback are sent at the next frame, which is why a single frame
 * often stands between an answer and the check of its effect.
 */
#include "game/services/GoogleAdMobController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/sys/Log.hpp"
#include "game/services/UmpManager.hpp"
#include "support/ScriptedServices.hpp"
#include "support/TestScene.hpp"

namespace {

using Calls = std::vector<std::string>;
// Sixty frames make one second, so 60 * 60 of them reach the minute check.
constexpr float kFrame = 1.0f / 60.0f;

// The game's scene with scripted advertising and consent services; the set-up
// routine runs on the game controller as the scene start runs it.
class Advertising : public ::testing::Test {
protected:
    // Both services are declared before the scene, which is given pointers to them, so they are
    // destroyed after it.
    tp::test::ScriptedAdService ads;
    tp::test::ScriptedConsentService consent;
    tp::test::TestScene game{[this] {
        tp::test::TestSceneOptions options;
        // With this controller the scene start does not run the set-up, so a test decides when
        // StartSetup does.
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        options.services.Ads = &ads;
        options.services.Consent = &consent;
        return options;
    }()};
    GoogleAdMobController& admob = *game.Param().GoogleAdMobController;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame(kFrame);
    }
    void StartSetup() {
        // One frame lets the scene start before the routine is handed to its controller.
        game.Frame(kFrame);
        game.objects.controller->StartRoutine(admob.SetupAttAndAdAsync());
    }
    // Consent given, the service initialised, and both loads asked for.
    void Initialise() {
        consent.canRequestAds = true;
        StartSetup();
        Frames(1);
        ASSERT_TRUE(ads.initDone);
        ads.initDone();
        Frames(1);
        ASSERT_TRUE(admob.Initialized);
        // Only the record of calls is cleared. The two loads stay open, ready for the test to
        // answer.
        ads.calls.clear();
    }
};

TEST_F(Advertising, WithoutConsentNothingLoadsAndTheRoutineKeepsAsking) {
    StartSetup();
    Frames(120);
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(admob.Initialized);
    EXPECT_FALSE(admob.IsReady(PlacementType::Intersatial));
    EXPECT_FALSE(admob.IsReady(PlacementType::Reward));
    EXPECT_EQ(consent.forms, 1);  // the check itself ran once

    // The routine keeps polling, so consent given late is noticed at the next frame without a
    // second set-up.
    consent.canRequestAds = true;
    Frames(1);
    ASSERT_EQ(ads.calls, (Calls{"Initialize"}));
    ads.initDone();
    EXPECT_TRUE(ads.loads.empty());  // the loads wait for the next frame
    Frames(1);
    EXPECT_TRUE(admob.Initialized);
    EXPECT_EQ(ads.calls, (Calls{"Initialize", "LoadInterstitial", "LoadRewarded"}));
}

TEST_F(Advertising, TwoRewardedFailuresRetryOnceAtOnceThenAtTheMinuteCheck) {
    Initialise();
    tp::LogCapture log;
    // The first argument picks the rewarded ad over the interstitial. The second is the number of
    // the loaded ad, where 0 means that the load failed.
    ads.Answer(true, 0, "Network down");
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "Rewarded ad failed to load with error: Network down"), 1);
    // Nothing is sent from inside the failure callback; the retry waits for the next frame.
    EXPECT_EQ(ads.OpenLoads(true), 0);
    Frames(1);
    EXPECT_EQ(admob.FailedCount_RewarededAD, 1);
    EXPECT_EQ(ads.OpenLoads(true), 1);  // the immediate retry

    ads.Answer(true, 0);
    Frames(1);
    EXPECT_EQ(admob.FailedCount_RewarededAD, 2);
    EXPECT_EQ(ads.OpenLoads(true), 0);  // no second retry
    EXPECT_FALSE(admob.IsReady_Rewarded());

    // The five frames run so far and these 3590 make 3595, short of the 3600 in a minute. The 20
    // that follow pass that mark.
    Frames(60 * 60 - 10);
    EXPECT_EQ(ads.OpenLoads(true), 0);
    Frames(20);
    EXPECT_EQ(ads.OpenLoads(true), 1);  // the minute check loads again
    ads.Answer(true, 7);
    EXPECT_TRUE(admob.IsReady_Rewarded());
    // A success clears the count, so a later failure is counted as the first again.
    EXPECT_EQ(admob.FailedCount_RewarededAD, 0);
    // A load still in flight is not an ad held: the check asked for the interstitial too.
    EXPECT_EQ(ads.OpenLoads(false), 2);
}

TEST_F(Advertising, AnInterstitialFailureIsSilentAndRetriedAtOnce) {
    Initialise();
    tp::LogCapture log;
    ads.Answer(false, 0);
    Frames(1);
    // A failed interstitial leaves no line in the log, whereas a failed rewarded ad is logged with
    // its error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(admob.FailedCount_Interstitial, 1);
    EXPECT_EQ(ads.OpenLoads(false), 1);
}

TEST_F(Advertising, AClosedInterstitialIsReplacedAtTheNextFrame) {
    Initialise();
    admob.ShowAD(PlacementType::Intersatial);  // none held yet: nothing happens
    EXPECT_TRUE(ads.calls.empty());

    ads.Answer(false, 3);
    EXPECT_TRUE(admob.IsReady_Interstitial());
    admob.ShowAD(PlacementType::Intersatial);
    EXPECT_EQ(ads.calls, (Calls{"Show 3"}));
    // An ad stops being ready as soon as it is shown, although its number is held until the
    // reload.
    EXPECT_FALSE(admob.IsReady_Interstitial());

    // Takes the callback out of the service before calling it, so the same closing cannot be
    // delivered twice.
    std::exchange(ads.closeShown, {})();
    EXPECT_EQ(admob.InterstitialAd, 3);  // kept until the reload
    Frames(1);
    // The old ad is destroyed before its successor is asked for.
    EXPECT_EQ(ads.calls, (Calls{"Show 3", "Destroy 3", "LoadInterstitial"}));
    EXPECT_EQ(admob.InterstitialAd, 0);
    ads.Answer(false, 4);
    EXPECT_TRUE(admob.IsReady_Interstitial());
}

TEST_F(Advertising, ASecondSetUpAfterInitialisingLoadsBothAgain) {
    Initialise();
    // Both kinds are held before the second set-up, so that each has an ad to destroy.
    ads.Answer(false, 3);
    ads.Answer(true, 4);
    tp::LogCapture log;
    // No frame is stepped after this: once initialised, the routine sends both loads within
    // StartRoutine itself.
    game.objects.controller->StartRoutine(admob.SetupAttAndAdAsync());
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "already initialised"), 1);
    EXPECT_EQ(ads.calls, (Calls{"Destroy 3", "LoadInterstitial", "Destroy 4", "LoadRewarded"}));
}

TEST(ConsentCheck, FailuresAreLoggedAsErrors) {
    struct Case {
        const char* name;
        ConsentError update;
        ConsentError form;
        int forms;
        const char* logged;
    };
    const Case cases[] = {
        {"update fails: no form", std::string("Consent update failed"), std::nullopt, 0,
         "Consent update failed"},
        {"form dismissed with an error", std::nullopt, std::string("Form error"), 1, "Form error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tp::test::ScriptedConsentService consent;
        consent.updateError = c.update;
        consent.formError = c.form;
        tp::test::TestScene game;
        UmpManager& ump = *game.Param().UmpManager;
        // Set before StartCheck, which asks this service for the update and the form.
        ump.Service = &consent;
        tp::LogCapture log;
        ump.StartCheck();
        EXPECT_EQ(consent.forms, c.forms);
        EXPECT_EQ(log.Count(tp::LogLevel::Error, c.logged), 1);
        EXPECT_FALSE(ump.CanRequestAds());
        // Detaches the local service before this pass of the loop ends and destroys it.
        ump.Service = nullptr;
    }
}

TEST(OfflineAdvertising, NoAdEverLoadsAndOneLineSaysSo) {
    tp::LogCapture log;
    tp::test::TestScene game;  // the game's own controller runs the set-up at the scene start
    // This is 130 seconds, long enough for two minute checks, and still the line about the missing
    // service appears once.
    for (int i = 0; i < 60 * 130; ++i) game.Frame(kFrame);
    GoogleAdMobController& admob = *game.Param().GoogleAdMobController;
    // Set-up completes even without a service, so Initialized does not mean that an ad can be had;
    // IsReady tells that.
    EXPECT_TRUE(admob.Initialized);
    EXPECT_FALSE(admob.IsReady(PlacementType::Intersatial));
    EXPECT_FALSE(admob.IsReady(PlacementType::Reward));
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "no advertising service"), 1);
}

}  // namespace
