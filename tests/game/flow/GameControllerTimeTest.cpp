/*
 * Drives the controller's catch-up on elapsed time against a fake clock and checks what it does to
 * HP and EN, then how the results lead to a recovery panel or an ending. A test moves the clock,
 * calls the check itself or runs more than 10 one-second frames so that the tick does, and then
 * reads the stored numbers and the recorded view calls. Clock time and frame time are separate:
 * the clock decides how much HP and EN change, while frames decide when the tick looks. Later
 * tests cover the choice of ending.
 */
#include "game/flow/GameController.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sys/Log.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/views/SoundCR.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedServices.hpp"

namespace {

using game_test::GameScene;
using game_test::RecordingController;
using Calls = std::vector<std::string>;

// A returning player's run: the opening done, HP 1000 and EN 0 at the fake clock's start.
class TimeCheck : public ::testing::Test {
protected:
    // Declared first because the references below are bound through its pointers, and members are
    // built in declaration order.
    GameScene game;
    DataManager& data = *game.data;
    RecordingController& controller = *game.controller;
    std::string storedStart;

    void SetUp() override {
        data.Initialize();
        data.TutrialIsDone(true);
        data.SetEN(0);
        // Read after Initialize, which puts the starting time in the store; TimesMoved compares
        // both stored times with this one text.
        storedStart = game.store->GetString("PrefKey_7");
    }
    // Negative seconds set the clock back. The check runs once at the end, so a long absence is
    // measured as a single span.
    void Away(double seconds) {
        game.clock.Advance(seconds);
        controller.TimeGoesCheck();
    }
    // True as soon as either stored time differs from the start, so a false result shows that
    // neither moved. A true result does not show that both did, which is why the table test also
    // compares each time with the clock.
    bool TimesMoved() const {
        return game.store->GetString("PrefKey_7") != storedStart ||
               game.store->GetString("PrefKey_8") != storedStart;
    }
    // The scene's sound player, whose music channel's pause can be seen.
    SoundCR& Sound() { return *game.objects.sound; }
};

// HP, EN and message are the results after one check. A case begins with the 1000 HP of SetUp and
// its own startEN; an empty message means that no time message may be shown.
struct TimeCase {
    const char* name;
    double seconds;
    bool airCleaner;
    bool fastEN;
    int startEN;
    int HP;
    int EN;
    bool timesMoved;
    std::optional<RecordingController::TimePassed> message;
};
// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeChecks : public TimeCheck, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeChecks, BringHPAndENUpToDate) {
    const TimeCase& c = GetParam();
    if (c.airCleaner) game.Send(ItemType::I_AirCleaner);
    controller.EnergyRedMode(c.fastEN);
    // Set after the send, so that the span starts from the case's EN whatever the send did to it.
    data.SetEN(c.startEN);
    Away(c.seconds);
    EXPECT_EQ(data.GetHP(), c.HP);
    EXPECT_EQ(data.GetEN(), c.EN);
    EXPECT_EQ(TimesMoved(), c.timesMoved);
    if (c.timesMoved) {
        EXPECT_EQ(data.GetTimeHP(), game.clock.Now());
        EXPECT_EQ(data.GetTimeEN(), game.clock.Now());
    }
    // An ASSERT, since the lines below read element 0 and must not run on an empty list.
    ASSERT_EQ(controller.timePassed.size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(controller.timePassed[0].totalSeconds, c.message->totalSeconds);
        EXPECT_EQ(controller.timePassed[0].addHP, c.message->addHP);
        EXPECT_EQ(controller.timePassed[0].addEN, c.message->addEN);
    }
}

// Whole steps of 60 seconds count: each takes 2 HP, or 1 with an air cleaner, and adds 33 EN, or
// 167 in the fast mode. An hour is 60 steps, so 1000 - 120 = 880 HP and 60 * 33 = 1980 EN. The
// message starts at exactly 300 seconds. In the last case 5000 years make 2,628,000,000 steps,
// which is already more than an int holds before any rate is applied.
INSTANTIATE_TEST_SUITE_P(
    Spans, TimeChecks,
    ::testing::Values(TimeCase{"JustUnderAStep", 59, false, false, 0, 1000, 0, false, std::nullopt},
                      TimeCase{"OneStep", 60, false, false, 0, 998, 33, true, std::nullopt},
                      TimeCase{"OneStepFastRecovery", 60, false, true, 0, 998, 167, true, std::nullopt},
                      TimeCase{"AlmostTwoSteps", 119, false, false, 0, 998, 33, true, std::nullopt},
                      TimeCase{"AnHour", 3600, false, false, 0, 880, 1980, true,
                               RecordingController::TimePassed{3600, 120, 1980}},
                      TimeCase{"AnHourWithAnAirCleaner", 3600, true, false, 0, 940, 1980, true,
                               RecordingController::TimePassed{3600, 60, 1980}},
                      TimeCase{"JustUnderTheMessage", 299, false, false, 0, 992, 132, true, std::nullopt},
                      TimeCase{"TheMessage", 300, false, false, 0, 990, 165, true,
                               RecordingController::TimePassed{300, 10, 165}},
                      TimeCase{"ENStopsAtItsCap", 600, false, false, 9900, 980, 10000, true,
                               RecordingController::TimePassed{600, 20, 330}},
                      // The message shows what was computed, beyond the HP left and the EN cap.
                      TimeCase{"TenDays", 864000, false, false, 0, 0, 10000, true,
                               RecordingController::TimePassed{864000, 28800, 475200}},
                      TimeCase{"ClockSetBack", -3600, false, false, 0, 1000, 0, false, std::nullopt},
                      // Far beyond any real absence: the amounts saturate instead of wrapping around.
                      TimeCase{
                          "ClockMovedMillenniaAhead", 5000.0 * 365 * 86400, false, false, 0, 0, 10000, true,
                          RecordingController::TimePassed{5000.0 * 365 * 86400, 2147483647, 2147483647}}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// The check stores the present time, not the end of the last whole step. At 119 seconds one step
// is counted and the other 59 seconds are lost, so the next 59 give no step although 178 have
// passed in all. One more second completes it, for 996 HP and 2 * 33 = 66 EN.
TEST_F(TimeCheck, ThePartOfAStepLeftOverIsDropped) {
    Away(119);
    ASSERT_EQ(data.GetHP(), 998);
    Away(59);  // 59 seconds since the step was counted at 119
    EXPECT_EQ(data.GetHP(), 998);
    Away(1);
    EXPECT_EQ(data.GetHP(), 996);
    EXPECT_EQ(data.GetEN(), 66);
}

TEST_F(TimeCheck, AClockSetBackChangesNothingUntilItPassesTheStoredTimeByAStep) {
    const tp::DateTime start = game.clock.Now();
    // A check made a day before the stored time must leave that time alone. Had it stored the
    // earlier moment, coming back to 59 seconds after the start would count as more than a day of
    // drain.
    Away(-86400);
    game.clock.Set(start.AddSeconds(59));
    controller.TimeGoesCheck();
    EXPECT_EQ(data.GetHP(), 1000);
    EXPECT_FALSE(TimesMoved());
    EXPECT_TRUE(controller.timePassed.empty());
    game.clock.Set(start.AddSeconds(60));
    controller.TimeGoesCheck();
    EXPECT_EQ(data.GetHP(), 998);
    EXPECT_EQ(data.GetEN(), 33);
}

// A stored time that cannot be real counts as now: no drain from it, and time runs on from
// the moment it was found.
TEST_F(TimeCheck, AStoredTimeThatCannotBeRealChargesNothing) {
    for (const char* name : {"damaged to zero", "clock set back a year"}) {
        SCOPED_TRACE(name);
        const tp::DateTime now = game.clock.Now();
        // A stored time a year ahead of the clock is replaced by the present, unlike the one a day
        // ahead in the test above, which is kept and waited for.
        const std::string stored =
            std::string(name) == "damaged to zero" ? "0" : now.AddSeconds(365 * 86400.0).ToStoredText();
        // HP and EN each have their own stored time, so both keys are damaged. They are written
        // straight to the store to get a text that no setter was asked to produce.
        game.store->SetString("PrefKey_7", stored);
        game.store->SetString("PrefKey_8", stored);
        data.SetHP(1000);
        data.SetEN(0);
        controller.TimeGoesCheck();
        EXPECT_EQ(data.GetHP(), 1000);
        EXPECT_EQ(data.GetEN(), 0);
        EXPECT_TRUE(controller.timePassed.empty());
        EXPECT_EQ(game.store->GetString("PrefKey_7"), now.ToStoredText());
        Away(60);
        EXPECT_EQ(data.GetHP(), 998);
        EXPECT_EQ(data.GetEN(), 33);
    }
}

TEST_F(TimeCheck, TheAirCleanerRateLastsUntilTheGameRestarts) {
    game.Send(ItemType::I_AirCleaner);
    Away(600);
    EXPECT_EQ(data.GetHP(), 990);
    data.ResetDataForNextTime();  // a new loop: no air cleaner sent in it
    // Ten steps at the air cleaner's 1 HP give 990 again, counted from the 1000 HP of the new
    // loop; at the normal rate it would be 980. The rate therefore survives the reset, although
    // the record of the send does not.
    Away(600);
    EXPECT_EQ(data.GetHP(), 990);
}

// The rate is taken at the check and the span is not split where the mode changed. Here 30 + 90 =
// 120 seconds make two steps, so EN gets 2 * 167 = 334 although the first 30 seconds passed in the
// normal mode. The next 60 seconds add 33, for 367.
TEST_F(TimeCheck, TheENRateAppliesToTheWholeSpanAtTheNextCheck) {
    game.clock.Advance(30);
    controller.EnergyRedMode(true);
    Away(90);  // two steps since the stored EN time, both at the new rate
    EXPECT_EQ(data.GetEN(), 334);
    controller.EnergyRedMode(false);
    Away(60);
    EXPECT_EQ(data.GetEN(), 367);
}

TEST_F(TimeCheck, WritesItsLogLinesAndSavesNothing) {
    // Clears the unsaved mark left by SetUp, so that the mark found at the end comes from the
    // check and shows that it wrote without saving.
    game.store->Save();
    tp::LogCapture log;
    Away(61);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "LastUpdateHP = " + data.GetTimeHP().ToString()), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "TimeGoeseCheck _valuePerSpanEN = 33"), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "LastUpdateEN = " + data.GetTimeEN().ToString()), 1);
    EXPECT_TRUE(game.store->HasUnsavedChanges());
}

TEST_F(TimeCheck, RefreshesTheShowingGaugesBeforeTheMessage) {
    controller.mainGuagesActive = true;
    Away(300);
    // The recorded calls keep their order, so this also fails if the message comes before the
    // refresh. 300 seconds is the shortest span that brings both.
    EXPECT_EQ(controller.calls, (Calls{"ShowMainGuagesAndMoney", "ShowTimePassed"}));
}

TEST_F(TimeCheck, WhileTheEndingTextShowsTheNumbersChangeButNothingIsShown) {
    controller.mainGuagesActive = true;
    controller.guagesCanShow = false;
    Away(3600);
    EXPECT_EQ(data.GetHP(), 880);
    // The refresh is still called because the gauges count as active. What drops out is
    // ShowTimePassed, which 3600 seconds would otherwise bring.
    EXPECT_EQ(controller.calls, (Calls{"ShowMainGuagesAndMoney"}));
}

TEST_F(TimeCheck, WithoutSaveDataTheCheckDoesNothing) {
    // The fixture's reference still leads to the manager itself, so HP can be read after the
    // controller has lost its pointer.
    controller.Param.DataManager = nullptr;
    game.clock.Advance(3600);
    controller.TimeGoesCheck();
    EXPECT_EQ(controller.GameOverCheck(), EndingType::ED_Count);
    // An update of 20 seconds is beyond the 10 that the tick waits for, so the absent data is met
    // on that path too.
    controller.OnUpdate(20);
    EXPECT_TRUE(controller.calls.empty());
    EXPECT_EQ(data.GetHP(), 1000);
}

// The tick: the check runs when more than 10 seconds of play have passed, and
// measures the time that passed on the clock, not in frames.
TEST_F(TimeCheck, TheTickChecksOnceMoreThanTenSecondsOfPlayHavePassed) {
    game.clock.Advance(60);
    for (int frame = 0; frame < 10; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 1000);  // exactly 10 seconds is not more than 10
    game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 998);

    // Eleven more seconds of play without the clock moving: nothing elapses.
    for (int frame = 0; frame < 11; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 998);
    EXPECT_FALSE(data.GetTimeHP() != game.clock.Now());
}

TEST_F(TimeCheck, TheTickWaitsForTheOpeningAndWhileAnEndingRuns) {
    game.clock.Advance(3600);
    data.TutrialIsDone(false);
    for (int frame = 0; frame < 30; ++frame) game.scene.RunFrame(1.0f);
    // Set before the opening is marked done, so that no frame runs with both conditions allowing
    // the tick. Each block of 30 frames is well past the limit, so a timer that kept counting
    // would fire on the first free frame.
    controller.endingStarted = true;
    data.TutrialIsDone(true);
    for (int frame = 0; frame < 30; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 1000);

    // The timer did not run meanwhile: it needs more than 10 seconds from here.
    controller.endingStarted = false;
    for (int frame = 0; frame < 10; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 1000);
    game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 880);
}

TEST_F(TimeCheck, TenDaysAwayOpensTheRecoveryPanelAtEveryCheck) {
    SoundCR& sound = Sound();
    sound.PlayBGM(SoundType::BGM1);
    game.clock.Advance(864000);
    for (int frame = 0; frame < 11; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(data.GetHP(), 0);
    EXPECT_EQ(data.GetEN(), 10000);
    EXPECT_FALSE(sound.BGMIsPlaying());
    EXPECT_EQ(controller.calls, (Calls{"ShowTimePassed", "HideAllViews", "HideAllBubbles", "ShowRecovery"}));

    // The clock stands still from here, so no time message comes. HP is still 0, and that alone
    // opens the panel again.
    controller.calls.clear();
    for (int frame = 0; frame < 11; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(controller.calls, (Calls{"HideAllViews", "HideAllBubbles", "ShowRecovery"}));
}

struct OverCase {
    const char* name;
    bool openingDone;
    int HP;
    int EXP;
    bool allUnlocked;
    EndingType result;
};
void PrintTo(const OverCase& c, std::ostream* os) {
    *os << c.name;
}

class GameOverChecks : public TimeCheck, public ::testing::WithParamInterface<OverCase> {};

TEST_P(GameOverChecks, DecideWhatTheNumbersMean) {
    const OverCase& c = GetParam();
    data.TutrialIsDone(c.openingDone);
    data.SetHP(c.HP);
    data.SetEXP(c.EXP);
    // Locks or unlocks the ending values 0 to 8 together. With all of them unlocked even EXP 20000
    // gives ED_Count, while EXP 10000 with all of them locked starts an ending.
    for (int n = 0; n < 9; ++n) data.SetEnding(static_cast<EndingType>(n), c.allUnlocked);
    EXPECT_EQ(controller.GameOverCheck(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GameOverChecks,
    ::testing::Values(OverCase{"GoesOn", true, 500, 9999, false, EndingType::ED_Count},
                      OverCase{"HPExhausted", true, 0, 0, false, EndingType::ED_GameOver},
                      OverCase{"HPIsTestedFirst", true, 0, 10000, false, EndingType::ED_GameOver},
                      // The game never stores a negative HP: one in the save is damage and starts afresh.
                      OverCase{"DamagedHPBelowZero", true, -5, 0, true, EndingType::ED_Count},
                      // A fresh run with EXP full: the first locked ending that holds is Eaten.
                      OverCase{"EXPFull", true, 1, 10000, false, EndingType::ED_Eaten},
                      OverCase{"EndlessStateNeverEnds", true, 1000, 20000, true, EndingType::ED_Count},
                      OverCase{"BeforeTheOpening", false, 0, 10000, false, EndingType::ED_Count}),
    [](const ::testing::TestParamInfo<OverCase>& info) { return std::string(info.param.name); });

// ED_Count stands for no result and must cause no call. ED_GameOver leads to the recovery panel
// and does not go through StartEnding, as the two endings tried here do.
TEST_F(TimeCheck, CheckResultsStartTheRecoveryOrTheEnding) {
    controller.HandleCheckResult(EndingType::ED_Count);
    EXPECT_TRUE(controller.calls.empty());
    controller.HandleCheckResult(EndingType::ED_GoToFuture);
    controller.HandleCheckResult(EndingType::ED_Change);
    EXPECT_EQ(controller.calls, (Calls{"StartEnding ED_GoToFuture", "StartEnding ED_Change"}));
    controller.calls.clear();
    controller.HandleCheckResult(EndingType::ED_GameOver);  // no sound player in this scene: still the panel
    EXPECT_EQ(controller.calls, (Calls{"HideAllViews", "HideAllBubbles", "ShowRecovery"}));
}

// The sends steer the choice: the EXPFull case above has the same EXP without any send and gets
// ED_Eaten. The clock does not move, so the tick changes no numbers before it decides.
TEST_F(TimeCheck, FullEXPAtTheTickStartsTheChosenEnding) {
    data.SetEXP(10000);
    game.Send(ItemType::I_Knife, 6);
    game.Send(ItemType::I_Green, 16);
    for (int frame = 0; frame < 11; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(controller.calls, (Calls{"StartEnding ED_Living"}));
}

// A checker whose answers are set by the test, to see the order of the choice alone.
class ScriptedChecker : public EndingFlagChecker {
public:
    std::set<EndingType> holding;
    // Mutable because the overridden check is const. It keeps the questions in order, which lets
    // the test see that ED_GameOver is not put to the checker.
    mutable std::vector<EndingType> asked;
    bool EndingFragCheck(EndingType type) const override {
        asked.push_back(type);
        return holding.count(type) > 0;
    }
};

// What holds and what is unlocked are set independently: the checker answers from the first set,
// while the second goes into the save data.
struct FlagCase {
    const char* name;
    std::set<EndingType> holding;
    std::set<EndingType> unlocked;
    bool dogSent;
    EndingType result;
};
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingChoices : public TimeCheck, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(EndingChoices, PreferLockedEndingsThenReplaysThenTheDogRule) {
    const FlagCase& c = GetParam();
    ScriptedChecker& checker = game.scene.CreateObject("Scripted").AddComponent<ScriptedChecker>();
    // Must be swapped in before the choice is asked for. From here item counts no longer decide
    // which endings hold; the dog rule still depends on a real send.
    controller.Param.EndingFlagChecker = &checker;
    checker.holding = c.holding;
    for (EndingType type : c.unlocked) data.SetEnding(type, true);
    if (c.dogSent) game.Send(ItemType::I_Dog);
    EXPECT_EQ(controller.GetEndingFlag(), c.result);
    for (EndingType asked : checker.asked) EXPECT_NE(asked, EndingType::ED_GameOver);
}

using E = EndingType;
// In LockedBeforeUnlocked both Eaten and GoToFuture hold, but Eaten is unlocked, so the first pass
// skips it and takes GoToFuture. In ReplayOfAnUnlockedOne no locked ending holds, so the second
// pass takes Eaten, which it tries before Dispair. When neither pass finds one, a sent dog gives
// ED_Change and no dog gives ED_Living.
INSTANTIATE_TEST_SUITE_P(
    Choices, EndingChoices,
    ::testing::Values(
        FlagCase{"NothingHoldsNoDog", {}, {}, false, E::ED_Living},
        FlagCase{"NothingHoldsWithADog", {}, {}, true, E::ED_Change},
        FlagCase{"FirstLockedInOrder", {E::ED_GoToFuture, E::ED_Dispair}, {}, false, E::ED_Dispair},
        FlagCase{
            "LockedBeforeUnlocked", {E::ED_Eaten, E::ED_GoToFuture}, {E::ED_Eaten}, false, E::ED_GoToFuture},
        FlagCase{"ReplayOfAnUnlockedOne",
                 {E::ED_Eaten, E::ED_Dispair},
                 {E::ED_Eaten, E::ED_Dispair},
                 false,
                 E::ED_Eaten},
        // The replay pass starts at ED_Eaten, so an unlocked ED_Change falls to the dog rule.
        FlagCase{"UnlockedChangeIsNoReplayNoDog", {E::ED_Change}, {E::ED_Change}, false, E::ED_Living},
        FlagCase{"UnlockedChangeIsNoReplayWithADog", {E::ED_Change}, {E::ED_Change}, true, E::ED_Change},
        FlagCase{"ChangeTheWorldLast",
                 {E::ED_ChangeTheWorld},
                 {E::ED_ChangeTheWorld},
                 false,
                 E::ED_ChangeTheWorld}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// At 1000 EN the controller makes no call, not even one to hide the button. Below that, the loaded
// video decides between showing and hiding.
TEST_F(TimeCheck, TheRewardButtonShowsOnlyBelow1000ENWithAVideoReady) {
    data.SetEN(1000);
    controller.CheckButtonReward();
    EXPECT_TRUE(controller.calls.empty());

    data.SetEN(999);
    tp::LogCapture log;
    controller.CheckButtonReward();
    EXPECT_EQ(controller.calls, (Calls{"HideButtonReward"}));
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "not ready"), 1);

    controller.calls.clear();
    tp::test::ScriptedAdService ads;
    GoogleAdMobController& admob = *controller.Param.GoogleAdMobController;
    // The service has to be in place before the request, and the video counts as ready once Answer
    // has reported the load.
    admob.Service = &ads;
    admob.RequestAndLoadRewardedAd();
    ads.Answer(true, 5);
    controller.CheckButtonReward();
    EXPECT_EQ(controller.calls, (Calls{"ShowButtonReward"}));
    admob.DestroyRewardedAD();  // the service goes before the scene
    admob.Service = nullptr;
}

// HPZero sets the number and plays the sound but opens nothing itself. The panel waits for the
// tick, which finds HP at 0 after more than 10 seconds of frames.
TEST_F(TimeCheck, HPZeroPlaysTheButtonAndTheNextCheckOpensTheRecovery) {
    controller.HPZero();
    EXPECT_EQ(data.GetHP(), 0);
    EXPECT_EQ(game.mixer.CountPlays("Sounds/Button"), 1);
    for (int frame = 0; frame < 11; ++frame) game.scene.RunFrame(1.0f);
    EXPECT_EQ(controller.calls, (Calls{"HideAllViews", "HideAllBubbles", "ShowRecovery"}));
}

}  // namespace
