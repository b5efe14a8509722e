/*
 * Plays item sends through the main scene in simulated time and checks the outcome in the scene's
 * objects, its views, its sounds and the save file. A test writes a save and starts the scene from
 * it, then calls eventStart and lets time run until the descendant's talk is up. Skipping that
 * talk lets the send settle, so the checks before and after the skip tell a pending send from a
 * finished one. Table-driven tests start a fresh scene for each case, so no money, counts or flags
 * carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/Constants.hpp"
#include "game/core/ItemsCR.hpp"
#include "game/ending/ComboEventChecker.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/FFManager.hpp"
#include "game/views/SoundCR.hpp"

namespace {

using scene_test::SceneRun;
using enum ItemType;

using Keys = std::vector<std::pair<std::string, int>>;

// The real scene of a returning player (the opening done) about to send items.
class ItemSend : public ::testing::Test {
protected:
    // Null until Begin has run, so the accessors below may be used only after it. A pointer lets
    // one test start several scenes in turn.
    std::unique_ptr<SceneRun> run;

    // A new save in a folder of its own. Water was sent once before: its first
    // send belongs to the opening.
    void Begin(int HP, int EXP, int EN, int money, const Keys& extra = {}) {
        // The new run is built before the assignment destroys the old one, so references taken
        // from an earlier scene dangle after this line.
        run = std::make_unique<SceneRun>();
        scene_test::PrepareReturningSave(*run, HP, EXP, EN, money, 0);
        Keys keys{{"ItemKey_I_Water", 1}};
        // Appended after Water, so an extra entry with the same key would be written later and
        // win.
        keys.insert(keys.end(), extra.begin(), extra.end());
        auto store = tp::PrefsStore::OpenFile(run->SaveFile());
        for (const auto& [key, value] : keys) store->SetInt(key, value);
        store->Save();
        // Saved and released before Start, so the scene reads a finished file that this store no
        // longer holds.
        store.reset();
        run->Start();
        // Must precede the first send, which shows these views.
        AddStandIns();
        run->Run(0.5f);
        EndTalks();  // the greeting, if any
    }

    // Looked up through the current run on each call, so the accessors follow Begin when it
    // replaces the scene.
    GameController& Controller() const { return *run->session->Objects().controller; }
    MainSceneParam& Param() const { return Controller().Param; }
    DataManager& Data() const { return *Param().DataManager; }
    FukidashiManager& Runner() const { return *Param().FukidashiManager; }
    tp::Animator& ItemAnimator() const { return *Param().Items->GetAnimator(); }

    // The runner holds its bubbles weakly: a destroyed one yields null and is passed over, and one
    // that exists but is inactive does not count as talking.
    bool Talking() const {
        for (const tp::Weak<FukidashiCR>& bubble : Runner().ListFukidashi())
            if (bubble.Get() != nullptr && bubble.Get()->gameObject().activeSelf()) return true;
        return false;
    }
    // Gives no ID once the bubbles are gone, even if the runner still holds the last talk's data.
    // Comparing with an ID therefore also proves that a talk is on screen.
    std::string TalkId() const { return Talking() && Runner().TalkData() ? Runner().TalkData()->ID : ""; }
    // Skips the talk on screen, as the skip button does, and lets the skip walk end.
    void SkipTalk() {
        Runner().SkipTalk();
        run->Run(0.5f);
    }
    void EndTalks() {
        // Bounded, so a talk that refuses to end cannot hang the test; after five skips it returns
        // even if one is still showing.
        for (int i = 0; i < 5 && Talking(); ++i) SkipTalk();
    }
    // The send animation plays out: the item is gone and the descendant answers.
    void SendAndWait(ItemType item) {
        Controller().eventStart(item);
        // Normally stops with the answer still on screen and nothing settled; the caller then
        // needs SkipTalk to finish the send.
        run->Run(2.7f);
    }
    bool Shows(UIType type) const {
        const std::vector<UIType> showing = run->Showing();
        return std::find(showing.begin(), showing.end(), type) != showing.end();
    }
    // Opens the file anew, so it sees what has been written to disk and not what DataManager
    // merely holds in memory.
    std::unique_ptr<tp::PrefsStore> Saved() const { return tp::PrefsStore::OpenFile(run->SaveFile()); }

private:
    // The transit message, the disturbance view and the skip button are built by
    // their own templates; where those are not in the scene, plain views stand in.
    void AddStandIns() {
        for (UIType type : {UIType::TextTransport, UIType::TextError, UIType::ButtonSkip}) {
            bool present = false;
            for (const ViewTemplate& t : run->UI().Prefabs) present = present || t.UIType == type;
            if (present) continue;
            // Added only after the search loop has ended, because growing the list could
            // invalidate its iteration. The type is captured by value since the builder is called
            // later, when the loop variable is gone.
            run->UI().Prefabs.push_back({type, [type](tp::GameObject& parent) -> UIBase& {
                                             tp::RectTransform& rt =
                                                 tp::CreateUIObject(parent, std::string(EnumName(type)));
                                             auto& view = rt.gameObject().AddComponent<UIBase>();
                                             view.UIType = type;
                                             tp::CreateViewAnimator(rt.gameObject(), tp::ViewAnimationDef{});
                                             return view;
                                         }});
        }
    }
};

// Follows a single send through its stages: under way, sped up, answered, settled, back to idle
// and saved.
TEST_F(ItemSend, ACakeTakesThePriceAndTheEnergyOnlyWhenTheDescendantHasAnswered) {
    Begin(1000, 0, 10000, 3000);
    Controller().eventStart(I_Cake);
    run->Frame();
    EXPECT_EQ(ItemAnimator().CurrentStateName(), "Sending");
    EXPECT_TRUE(Param().FFManager->AllowFF());
    EXPECT_TRUE(Shows(UIType::TextTransport));
    EXPECT_FALSE(Shows(UIType::MainGuages));
    EXPECT_EQ(Param().Items->SendItem->sprite, "Images/Items/Cake");

    // Holding the screen plays the send faster; letting go, at normal speed.
    run->input.mouseDown = run->input.mouseHeld = true;
    run->Frame();
    EXPECT_FLOAT_EQ(ItemAnimator().speed, 2.5f);
    run->input.mouseHeld = false;
    run->input.mouseUp = true;
    run->Frame();
    EXPECT_FLOAT_EQ(ItemAnimator().speed, 1.0f);

    run->Run(2.7f);
    EXPECT_EQ(TalkId(), "I_Cake_0");
    EXPECT_FALSE(Param().FFManager->AllowFF());
    EXPECT_FALSE(Shows(UIType::TextTransport));
    EXPECT_TRUE(Shows(UIType::ButtonSkip));
    // Nothing is stored while the item is on its way.
    EXPECT_EQ(Data().GetMoney(), 3000);
    EXPECT_EQ(Data().GetEN(), 10000);
    EXPECT_EQ(Data().GetItemCount(I_Cake), 0);

    // Started only now, so the captured lines come from the settlement and not from the send
    // before it.
    tp::LogCapture log;
    SkipTalk();
    // The price leaves and the earnings come in together: 3000 - 3000 + 100 = 100. Likewise EN is
    // 10000 - 1000, HP 1000 + 5800 and EXP 0 + 364.
    EXPECT_EQ(Data().GetMoney(), 100);
    EXPECT_EQ(Data().GetEN(), 9000);
    EXPECT_EQ(Data().GetHP(), 6800);
    EXPECT_EQ(Data().GetEXP(), 364);
    EXPECT_EQ(Data().Ranking_Point(), 10);
    EXPECT_TRUE(log.Contains("OldPoint =0"));
    EXPECT_TRUE(log.Contains("NowPoint =10"));
    EXPECT_EQ(run->mixer.CountPlays("Sounds/Result"), 1);
    // Price and earnings are drawn as two separate lines, not as a net -2900.
    for (const char* line : {"HP +5800", "EXP +364", "Money -3000", "Money +100", "Point +10"})
        EXPECT_TRUE(run->Drawn(line)) << line;
    EXPECT_TRUE(Shows(UIType::MainGuages));
    EXPECT_TRUE(Shows(UIType::TextMoney));
    EXPECT_EQ(ItemAnimator().CurrentStateName(), "Receiving");
    run->Run(1.0f);
    EXPECT_EQ(ItemAnimator().CurrentStateName(), "Idle");

    auto saved = Saved();  // settled and saved at once
    // PrefKey_6 carries the money and PrefKey_5 the EN, matching the values checked above.
    EXPECT_EQ(saved->GetInt("PrefKey_6"), 100);
    EXPECT_EQ(saved->GetInt("PrefKey_5"), 9000);
    EXPECT_EQ(saved->GetInt("ItemKey_I_Cake"), 1);
    EXPECT_EQ(saved->GetInt("RankingPoint"), 10);
}

// The After fields are final totals, while addHP and addEXP are gains on top of the 1000 HP and
// 100 EXP each case starts with.
struct Settled {
    ItemType item;
    int money, EN;
    int moneyAfter, ENAfter, addHP, addEXP, point;
};

// Each row starts with different money and EN, so a wrong price or energy cost shows up. Base, for
// example, takes EN from 4321 to 3321.
TEST_F(ItemSend, EverySendSettlesToTheCataloguesNumbers) {
    const Settled cases[] = {
        {I_Water, 0, 10000, 500, 9000, 500, 390, 1},
        {I_Cake, 3000, 1000, 100, 0, 5800, 364, 10},  // the last 1000 EN are enough
        {I_Base, 5000, 4321, 5500, 3321, 0, 467, 1},
    };
    for (const Settled& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.item)));
        Begin(1000, 100, c.EN, c.money);
        SendAndWait(c.item);
        SkipTalk();
        EXPECT_EQ(Data().GetMoney(), c.moneyAfter);
        EXPECT_EQ(Data().GetEN(), c.ENAfter);
        EXPECT_EQ(Data().GetHP(), 1000 + c.addHP);
        EXPECT_EQ(Data().GetEXP(), 100 + c.addEXP);
        EXPECT_EQ(Data().Ranking_Point(), c.point);
        // Begin has already recorded one Water, so its count goes from 1 to 2 while the others go
        // from 0 to 1.
        EXPECT_EQ(Data().GetItemCount(c.item), c.item == I_Water ? 2 : 1);
    }
}

// The item is tried with this money and EN, and talk is the ID of the refusal expected in answer.
struct Refused {
    const char* what;
    ItemType item;
    int money, EN;
    const char* talk;
};

// Probes just below the limits: Cake costs 3000 and is tried with 2999, and a send needs 1000 EN
// and is tried with 999. The last row fixes the order of the two checks.
TEST_F(ItemSend, TooLittleMoneyOrEnergyIsAnsweredWithATalkAndTakesNothing) {
    const Refused cases[] = {
        {"money short by one", I_Cake, 2999, 10000, "T_Money_Not_Enough"},
        {"energy short by one", I_Water, 0, 999, "T_EN_Not_Enough"},
        {"both short: money first", I_Cake, 2999, 999, "T_Money_Not_Enough"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1000, 100, c.EN, c.money);
        Controller().eventStart(c.item);
        // Far shorter than a full send, because a refusal plays no send animation and its talk
        // comes up straight away.
        run->Run(0.3f);
        EXPECT_EQ(TalkId(), c.talk);
        EXPECT_EQ(ItemAnimator().CurrentStateName(), "Idle");
        EXPECT_FALSE(Param().FFManager->AllowFF());
        SkipTalk();
        EXPECT_TRUE(Shows(UIType::MainGuages));
        EXPECT_TRUE(Shows(UIType::TextMoney));
        EXPECT_EQ(Data().GetMoney(), c.money);
        EXPECT_EQ(Data().GetEN(), c.EN);
        EXPECT_EQ(Data().GetHP(), 1000);
        EXPECT_EQ(Data().GetEXP(), 100);
        EXPECT_EQ(Data().GetItemCount(c.item), c.item == I_Water ? 1 : 0);
        EXPECT_EQ(Data().Ranking_Point(), 0);
    }
}

TEST_F(ItemSend, WithEveryEndingUnlockedEXPStaysButTheResultShowsTheGain) {
    Keys endings;
    // Sets nine keys, EndingKey_0 to EndingKey_8.
    for (int i = 0; i <= 8; ++i) endings.push_back({"EndingKey_" + std::to_string(i), 1});
    Begin(1000, 20000, 10000, 0, endings);
    SendAndWait(I_Water);
    SkipTalk();
    // The gain of 390 is shown but not added, while HP still rises by its 500.
    EXPECT_EQ(Data().GetEXP(), 20000);
    EXPECT_EQ(Data().GetHP(), 1500);
    EXPECT_TRUE(run->Drawn("EXP +390"));
    EXPECT_TRUE(Shows(UIType::MainGuages));
}

// The send lifts EXP from 9700 by 390 to 10090, enough for the ending to start as part of the same
// settlement.
TEST_F(ItemSend, ASendThatFillsEXPStartsTheEndingItsSendsChose) {
    Begin(1000, 9700, 10000, 0);
    SendAndWait(I_Water);
    tp::LogCapture log;
    SkipTalk();
    EXPECT_EQ(Data().GetEXP(), 10090);
    const EndingType ending = Controller().GetEndingFlag();
    EXPECT_NE(ending, EndingType::ED_Count);
    // Asserted, since the ending's type says nothing useful unless the ending has begun.
    ASSERT_TRUE(Param().EndingSceneController->Started());
    EXPECT_EQ(Param().EndingSceneController->EndingType(), ending);
    EXPECT_TRUE(Shows(UIType::EndingText));
}

// The flag's enum name serves as the ID of the combination's talk and, after the prefix
// EventFrag_, as its key in the save.
struct Combination {
    Keys sentBefore;
    ItemType item;
    const char* itemTalk;
    FlagType flag;
};

// Two talks follow each other here: the item's own, then the combination's with the disturbance.
// The first skip only leads from one to the other; the second lets the send settle.
TEST_F(ItemSend, ACompletedCombinationPlaysItsDisturbanceAndSettlesOnlyAfterItsTalk) {
    const Combination cases[] = {
        {{{"ItemKey_I_LetterSet", 1}}, I_Pen, "I_Pen_0", FlagType::F_LetterPen},
        {{{"ItemKey_I_Saw", 2}}, I_Maruta, "I_Maruta_0", FlagType::F_MarutaSaw},
        {{{"ItemKey_I_Cake", 1}, {"ItemKey_I_Curry", 1}, {"ItemKey_I_Fish", 3}},
         I_Steak,
         "I_Steak_0",
         FlagType::F_FoodComplete},
        {{{"ItemKey_I_Key", 1}, {"ItemKey_I_Driver", 1}, {"ItemKey_I_Battery", 1}},
         I_varl,
         "I_varl_0",
         FlagType::F_Communication},
        {{{"ItemKey_I_Base", 1}}, I_Flower, "I_Flower_4", FlagType::F_FlowerBase},
    };
    for (const Combination& c : cases) {
        const std::string flag(EnumName(c.flag));
        SCOPED_TRACE(flag);
        Begin(1000, 100, 10000, 20000, c.sentBefore);
        // Read from the catalogue, so the table needs to describe only the combinations. For the
        // pen this gives 20000 - 200 + 400 = 20200.
        const int price = Constants::getItemPrice(c.item);
        const int earn = Constants::getItemEarn(c.item);
        SendAndWait(c.item);
        EXPECT_EQ(TalkId(), c.itemTalk);
        EXPECT_FALSE(Shows(UIType::TextError));

        SkipTalk();
        EXPECT_EQ(TalkId(), flag);
        EXPECT_TRUE(Shows(UIType::TextError));
        EXPECT_TRUE(Shows(UIType::ButtonSkip));
        // Each case has its own run and mixer, so the count starts again from zero.
        EXPECT_EQ(run->mixer.CountPlays("Sounds/Noize"), 1);
        EXPECT_EQ(Param().ComboEventChecker->Disturbance->CurrentStateName(), "Shaking");
        EXPECT_EQ(Data().GetMoney(), 20000);  // not settled yet
        // No row lists the sent item among the earlier sends, so zero means this send has not been
        // counted.
        EXPECT_EQ(Data().GetItemCount(c.item), 0);
        EXPECT_EQ(ItemAnimator().CurrentStateName(), "Away");

        SkipTalk();
        EXPECT_FALSE(Shows(UIType::TextError));
        EXPECT_EQ(Param().ComboEventChecker->Disturbance->CurrentStateName(), "Calm");
        EXPECT_EQ(Data().GetMoney(), 20000 - price + earn);
        EXPECT_EQ(Data().GetItemCount(c.item), 1);
        EXPECT_TRUE(Shows(UIType::MainGuages));
        EXPECT_EQ(Saved()->GetInt("EventFrag_" + flag), 1);  // in the send's own save
    }
}

// The rows cover a missing partner, a combination whose flag is already raised, three of four
// parts with the battery lacking, and Base sent after Flower. That last pair completes only when
// Flower is the item being sent.
TEST_F(ItemSend, AnIncompleteOrSpentCombinationSettlesAfterTheItemsOwnTalk) {
    const Combination cases[] = {
        {{}, I_Pen, "I_Pen_0", FlagType::F_LetterPen},
        {{{"ItemKey_I_LetterSet", 1}, {"ItemKey_I_Pen", 1}, {"EventFrag_F_LetterPen", 1}},
         I_Pen,
         "I_Pen_1",
         FlagType::F_LetterPen},
        {{{"ItemKey_I_varl", 1}, {"ItemKey_I_Key", 1}, {"ItemKey_I_Driver", 1}},
         I_varl,
         "I_varl_",
         FlagType::F_Communication},
        {{{"ItemKey_I_Flower", 1}}, I_Base, "I_Base_0", FlagType::F_FlowerBase},
    };
    for (const Combination& c : cases) {
        // The number of earlier sends tells the two pen rows apart in a failure message: 0 against
        // 3.
        SCOPED_TRACE(std::string(EnumName(c.item)) + " " + std::to_string(c.sentBefore.size()));
        Begin(1000, 100, 10000, 20000, c.sentBefore);
        // Taken before the send because the rows start differently: the second pen and varl have
        // been sent once already, the others not.
        const int count = Data().GetItemCount(c.item);
        const bool flagBefore = Data().GetEventFrag(c.flag);
        SendAndWait(c.item);
        // Tests for a prefix, so a row may leave the variant open, as I_varl_ does.
        EXPECT_EQ(TalkId().rfind(c.itemTalk, 0), 0u) << TalkId();
        SkipTalk();
        // One skip is enough here; a combination talk would still be showing.
        EXPECT_FALSE(Talking());
        EXPECT_EQ(run->mixer.CountPlays("Sounds/Noize"), 0);
        EXPECT_EQ(Data().GetItemCount(c.item), count + 1);
        EXPECT_EQ(Data().GetEventFrag(c.flag), flagBefore);
    }
}

// With no talk to wait for, the send settles by itself within SendAndWait, which is why SkipTalk
// is not called.
TEST_F(ItemSend, AMissingTalkStillSettlesTheSend) {
    Begin(1000, 100, 10000, 3000);
    Param().TalkDataManager->DicTalkData.erase("I_Cake_0");
    tp::LogCapture log;
    SendAndWait(I_Cake);
    EXPECT_FALSE(Talking());
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "I_Cake"), 1);
    EXPECT_EQ(Data().GetMoney(), 100);
    EXPECT_EQ(Data().GetItemCount(I_Cake), 1);
    EXPECT_TRUE(Shows(UIType::MainGuages));
    EXPECT_TRUE(run->Drawn("HP +5800"));
}

// Only the combination's talk is removed. The pen's own talk still plays and needs its skip, after
// which the send settles without a second one.
TEST_F(ItemSend, AMissingCombinationTalkStillRaisesTheFlagAndSettles) {
    Begin(1000, 100, 10000, 3000, {{"ItemKey_I_LetterSet", 1}});
    Param().TalkDataManager->DicTalkData.erase("F_LetterPen");
    tp::LogCapture log;
    SendAndWait(I_Pen);
    SkipTalk();
    EXPECT_FALSE(Talking());
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "F_LetterPen"), 1);
    EXPECT_FALSE(run->UI().IsExistActive(UIType::TextError));  // no disturbance without its talk
    EXPECT_EQ(run->mixer.CountPlays("Sounds/Noize"), 0);
    EXPECT_EQ(Data().GetMoney(), 3000 - 200 + 400);
    EXPECT_EQ(Saved()->GetInt("EventFrag_F_LetterPen"), 1);
    EXPECT_TRUE(Shows(UIType::MainGuages));
}

// The recovery panel interrupts the send during its talk, before settlement. A repeat of the same
// send must then run from start to finish.
TEST_F(ItemSend, ASendCutOffByTheRecoveryPanelTakesNothingAndTheNextSendWorks) {
    Begin(1000, 100, 10000, 3000);
    SendAndWait(I_Cake);
    ASSERT_EQ(TalkId(), "I_Cake_0");
    Data().SetHP(0);
    run->Run(10.5f);  // the time check finds HP exhausted while he talks
    ASSERT_TRUE(run->UI().IsExistActive(UIType::Recovery));
    EXPECT_EQ(Data().GetMoney(), 3000);
    EXPECT_EQ(Data().GetEN(), 10000);

    Data().SetHP(1000);  // recovered
    SendAndWait(I_Cake);
    EXPECT_EQ(TalkId(), "I_Cake_0");
    SkipTalk();
    EXPECT_EQ(Data().GetMoney(), 100);  // charged once
    // A late settlement of the abandoned send would take a second 1000 EN and leave 8000, and
    // would raise the cake count to 2.
    EXPECT_EQ(Data().GetEN(), 9000);
    EXPECT_EQ(Data().GetItemCount(I_Cake), 1);
}

}  // namespace
