/*
 * Checks which talk the distributer picks for a sent item, a purpose, a visit or a list of IDs. A
 * test puts the scene's save data, clock and scripted random numbers into a known state, asks for
 * a talk, then compares its ID, page events and finish callbacks, and often the number of draws
 * spent. State has to be set before the question is asked, because the pick depends on it. Several
 * tests look the talk up again afterwards to show that the additions went onto a copy and not onto
 * the stored talk.
 */
#include <gtest/gtest.h>

#include "game/talk/TalkSceneFixture.hpp"

namespace {

using enum ItemType;
using enum FukidashiEventType;

// Accepts a null talk, so a failed pick shows up as a readable mismatch instead of a crash.
std::string IdOf(const TalkDataPtr& talk) { return talk ? talk->ID : "(no talk)"; }

TEST(TalkSelection, FirstSendOfEveryItemAsksForItsZeroTalk) {
    TalkScene s;
    // Nothing is recorded as sent in this scene, so each item is on its first send. That case is
    // fixed to the talk ending in _0 and must not use up a random number.
    for (const ItemTalkRule& rule : kItemTalkRules) {
        const std::string name(EnumName(rule.item));
        TalkDataPtr talk = s.distributer->getTalkData(rule.item);
        EXPECT_EQ(IdOf(talk), name + "_0");
        EXPECT_EQ(s.random.Draws(), 0) << name;
    }
}

TEST(TalkSelection, ItemRuleTableIsIndexedByItem) {
    // Position n must hold the rule of the item whose value is n. Reordering the enum or the table
    // alone breaks this.
    for (size_t n = 0; n < kItemTalkRules.size(); ++n) EXPECT_EQ(ToInt(kItemTalkRules[n].item), static_cast<int>(n));
}

TEST(TalkSelection, LaterSendsDrawAmongTheItemsTalks) {
    struct Case {
        ItemType item;
        int count;  // earlier sends
        int draw;   // scripted; clamped into the range the rule asks for
        const char* id;
        const char* secondPage;  // after "[val]" replacement
    };
    // The _0 talk is left to the first send, so a draw of 0 is raised to 1, while 9 is lowered to
    // the item's last choice: I_Book gives _1 and _2. For I_AirCleaner "[val]" becomes the number
    // of this send, earlier sends plus one, so 3 earlier sends show 4. Other items keep the marker
    // as it is.
    const Case cases[] = {
        {I_Pen, 1, 0, "I_Pen_1", "I_Pen_1 [val]"},  // randomTalkCount 2: always _1
        {I_Pen, 5, 9, "I_Pen_1", "I_Pen_1 [val]"},
        {I_Cake, 2, 9, "I_Cake_1", "I_Cake_1 [val]"},
        {I_Zippo, 1, 9, "I_Zippo_1", "I_Zippo_1 [val]"},
        {I_Book, 1, 0, "I_Book_1", "I_Book_1 [val]"},
        {I_Book, 1, 9, "I_Book_2", "I_Book_2 [val]"},
        {I_Water, 1, 9, "I_Water_4", "I_Water_4 [val]"},  // _1 to _4
        {I_Curry, 1, 9, "I_Curry_3", "I_Curry_3 [val]"},
        {I_AirCleaner, 3, 9, "I_AirCleaner_3", "I_AirCleaner_3 4"},  // fourth send: "[val]" is 4
        {I_AirCleaner, 1, 1, "I_AirCleaner_1", "I_AirCleaner_1 2"},
        {I_Flower, 1, 9, "I_Flower_2", "I_Flower_2 [val]"},  // no base sent: an ordinary item
    };
    for (const Case& c : cases) {
        TalkScene s;
        s.Sent(c.item, c.count);
        s.Draws({c.draw});
        TalkDataPtr talk = s.distributer->getTalkData(c.item);
        ASSERT_TRUE(talk) << c.id;
        EXPECT_EQ(talk->ID, c.id);
        EXPECT_EQ((*talk->ListPages)[1]->Text, c.secondPage);
        // One draw is spent even where the range leaves a single choice, as with I_Pen.
        EXPECT_EQ(s.random.Draws(), 1) << c.id;
    }
}

TEST(TalkSelection, FirstWaterCarriesTheOpeningsContinuation) {
    TalkScene s;
    TalkDataPtr first = s.distributer->getTalkData(I_Water);
    ASSERT_EQ(IdOf(first), "I_Water_0");
    ASSERT_EQ(first->ListTalkFinishEvent->size(), 1u);
    // The opening goes on from here: its next step is attached as the finish callback of the first
    // water talk.
    EXPECT_EQ(first->ListTalkFinishEvent->front(), TalkAction::Bind<&OpeningCR::OpeningTalk03>(s.opening));

    // With one water already sent, the talk is an ordinary one and must not start the opening's
    // next step again.
    s.Sent(I_Water, 1);
    TalkDataPtr later = s.distributer->getTalkData(I_Water);
    EXPECT_TRUE(later->ListTalkFinishEvent->empty());
    // The stored talk did not keep the callback.
    EXPECT_TRUE(s.talks->GetTalkData("I_Water_0")->ListTalkFinishEvent->empty());
}

TEST(TalkSelection, FlowerAfterABase) {
    struct Case {
        int bases, flowers;
        bool flagRaised;
        const char* id;
        bool flowerBaseEvent;  // EV_FloweBase ends the last page
        bool callback;         // StartF_FlowerBase follows
    };
    // Once a base has been sent, the number of earlier flowers picks the talk: none gives _4, one
    // or more gives _5. A raised flag removes the callback but not the page event, so {1, 0, true}
    // still ends with EV_FloweBase.
    const Case cases[] = {
        {0, 0, false, "I_Flower_0", false, false},
        {1, 0, false, "I_Flower_4", true, true},
        {1, 1, false, "I_Flower_5", true, true},
        {3, 4, false, "I_Flower_5", true, true},
        {1, 0, true, "I_Flower_4", true, false},
        {1, 2, true, "I_Flower_5", true, false},
    };
    for (const Case& c : cases) {
        TalkScene s;
        s.Sent(I_Base, c.bases);
        s.Sent(I_Flower, c.flowers);
        s.data->SetEventFragUnlock(FlagType::F_FlowerBase, c.flagRaised);
        TalkDataPtr talk = s.distributer->getTalkData(I_Flower);
        ASSERT_EQ(IdOf(talk), c.id);
        const EventList& last = talk->ListPages->back()->ListAfterETypes;
        // The emptiness test comes first because back() on an empty vector is undefined.
        EXPECT_EQ(!last->empty() && last->back() == EV_FloweBase, c.flowerBaseEvent) << c.id;
        // The event belongs to the last page alone. This needs a stored talk of at least two
        // pages, or front and back would be the same page.
        EXPECT_TRUE(talk->ListPages->front()->ListAfterETypes->empty());
        ASSERT_EQ(talk->ListTalkFinishEvent->size(), c.callback ? 1u : 0u) << c.id;
        if (c.callback) {
            EXPECT_EQ(talk->ListTalkFinishEvent->front(),
                      TalkAction::Bind<&ComboEventChecker::StartF_FlowerBase>(s.combo));
        }
        // A new lookup must come back without the event, or it would pile up with each flower
        // sent.
        EXPECT_TRUE(s.talks->GetTalkData(c.id)->ListPages->back()->ListAfterETypes->empty());
    }
}

TEST(TalkSelection, ItemTalksCarryTheCombinationTheySendComplete) {
    struct Case {
        ItemType now;
        std::vector<ItemType> sentBefore;
        std::optional<FlagType> raised;
        // A function instead of a ready action, because the action is bound to the combo checker
        // of a scene that is created later, inside the loop. Lambdas without captures convert to
        // this pointer type.
        std::optional<TalkAction> (*expected)(ComboEventChecker*);
    };
    using C = ComboEventChecker;
    auto none = [](C*) -> std::optional<TalkAction> { return std::nullopt; };
    auto letterPen = [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_LetterPen>(c); };
    auto marutaSaw = [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_MarutaSaw>(c); };
    auto food = [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_FoodComplete>(c); };
    auto radio = [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_Communication>(c); };
    // The item being sent counts as present, so either half of a pair can complete it: pen after
    // letter set, or letter set after pen. Larger sets need all the other members, so the steak
    // without fish gives nothing. A flag already raised keeps the combination from starting again.
    const Case cases[] = {
        {I_Pen, {I_LetterSet}, std::nullopt, letterPen},
        {I_LetterSet, {I_Pen}, std::nullopt, letterPen},
        {I_Pen, {}, std::nullopt, none},
        {I_Pen, {I_LetterSet}, FlagType::F_LetterPen, none},
        {I_Saw, {I_Maruta}, std::nullopt, marutaSaw},
        {I_Steak, {I_Cake, I_Curry, I_Fish}, std::nullopt, food},
        {I_Steak, {I_Cake, I_Curry}, std::nullopt, none},
        {I_varl, {I_Key, I_Driver, I_Battery}, std::nullopt, radio},
        {I_Battery, {I_Key, I_Driver, I_varl}, std::nullopt, radio},
        {I_Book, {I_Key, I_Driver, I_varl, I_Battery}, std::nullopt, none},  // no check for a book
        {I_Base, {I_Flower}, std::nullopt, none},  // a base never completes the flower combination
    };
    for (const Case& c : cases) {
        TalkScene s;
        for (ItemType item : c.sentBefore) s.Sent(item, 1);
        if (c.raised) s.data->SetEventFragUnlock(*c.raised, true);
        TalkDataPtr talk = s.distributer->getTalkData(c.now);
        ASSERT_TRUE(talk);
        std::optional<TalkAction> expected = c.expected(s.combo);
        ASSERT_EQ(talk->ListTalkFinishEvent->size(), expected ? 1u : 0u) << EnumName(c.now);
        if (expected) {
            EXPECT_EQ(talk->ListTalkFinishEvent->front(), *expected) << EnumName(c.now);
        }
    }
}

TEST(TalkSelection, ValueOutsideTheItemsGivesAnEmptyTalk) {
    TalkScene s;
    // Such a value gives a talk that is not null but has an empty ID and no pages, so callers
    // cannot rely on a first page. Unused talk types differ: they give null.
    for (int value : {-1, 28, 1000}) {
        TalkDataPtr talk = s.distributer->getTalkData(static_cast<ItemType>(value));
        ASSERT_TRUE(talk) << value;
        EXPECT_EQ(talk->ID, "");
        EXPECT_TRUE(talk->ListPages->empty());
    }
}

TEST(TalkSelection, PurposeTalks) {
    struct Case {
        TalkType type;
        int rewardsGranted;
        std::initializer_list<int> draws;
        const char* id;
        bool hidesDetailView;
    };
    // The reward talk depends on the rewards already granted. With none, T_RewardAD_Success comes
    // although a 1 is scripted; after that the draw decides, 0 for Success2 and 1 for Success3.
    const Case cases[] = {
        {TalkType::T_Opening, 0, {}, "T_Opening", false},
        {TalkType::T_Opening1, 0, {}, "T_Opening1", false},
        {TalkType::T_Opening2, 0, {}, "T_Opening2", false},
        {TalkType::T_Money_Not_Enough, 0, {}, "T_Money_Not_Enough", false},
        {TalkType::T_EN_Not_Enough, 0, {}, "T_EN_Not_Enough", true},
        {TalkType::T_CAUTION_NET, 0, {}, "T_CAUTION_NET", true},
        {TalkType::T_RewardAD_Success, 0, {1}, "T_RewardAD_Success", false},
        {TalkType::T_RewardAD_Success, 1, {0}, "T_RewardAD_Success2", false},
        {TalkType::T_RewardAD_Success, 5, {1}, "T_RewardAD_Success3", false},
        {TalkType::T_RewardAD_Skipped, 0, {}, "T_RewardAD_Skipped", false},
        {TalkType::T_RewoarAD_Fail, 0, {}, "T_RewoarAD_Fail", false},
        {TalkType::T_UPDATE30, 0, {}, "T_UPDATE30", false},
        {TalkType::T_Random, 0, {}, "T_Random", false},
    };
    for (const Case& c : cases) {
        TalkScene s;
        s.data->set_RewardAD_Count(c.rewardsGranted);
        s.random = tp::ScriptedRandom(c.draws);
        TalkDataPtr talk = s.distributer->getTalkData(c.type);
        ASSERT_EQ(IdOf(talk), c.id);
        const EventList& pre = talk->ListPages->front()->ListPreETypes;
        EXPECT_EQ(pre->back() == EV_InvisibleDetailView, c.hidesDetailView) << c.id;
        // The stored first page has one event. Hiding the detail view appends a second one to that
        // page, while the next page and the stored talk stay at one.
        EXPECT_EQ(pre->size(), c.hidesDetailView ? 2u : 1u) << c.id;
        EXPECT_EQ((*talk->ListPages)[1]->ListPreETypes->size(), 1u) << c.id;
        EXPECT_EQ(s.talks->GetTalkData(c.id)->ListPages->front()->ListPreETypes->size(), 1u) << c.id;
    }
    TalkScene s;
    for (int unused : {5, 9, 16, -1}) EXPECT_EQ(s.distributer->getTalkData(static_cast<TalkType>(unused)), nullptr);
}

TEST(TalkSelection, VisitTalks) {
    struct Case {
        const char* what;
        int hp = 1000;
        int exp = 0;
        double elapsed = 1000.0;  // seconds since the stored HP time
        bool flowerBase = false;
        std::vector<ItemType> sent;
        std::initializer_list<int> draws;
        const char* id;
        // Shows which rules were tried, since a rule whose condition holds costs a draw and 0 is a
        // hit. When every rule misses, that makes 9: the first toss, seven rules and the final
        // pick from the pool.
        int drawsUsed;
    };
    // HP below 1000 settles the pick with one draw, 0 for T_Random01 and 1 for T_Random02.
    // Otherwise the first draw is a toss, and 0 lets the absence decide: up to 300 seconds a
    // second draw picks T_Random03 to T_Random05, from 172800 seconds it is T_Random06. An absence
    // in between falls through to the pool, whose indexes run from 0 to 203.
    const Case cases[] = {
        {"low HP, first", 999, 0, 1000, false, {}, {0}, "T_Random01", 1},
        {"low HP, second", 1, 0, 1000, false, {}, {1}, "T_Random02", 1},
        {"HP 1000 goes on", 1000, 0, 1000, false, {}, {1, 17}, "Random17", 2},
        {"back soon", 1000, 0, 300, false, {}, {0, 2}, "T_Random05", 2},
        {"back at once", 1000, 0, 0, false, {}, {0, 0}, "T_Random03", 2},
        {"just over 300 s goes on", 1000, 0, 300.5, false, {}, {0, 42}, "Random42", 2},
        {"gone 48 hours", 1000, 0, 172800, false, {}, {0}, "T_Random06", 1},
        {"just under 48 hours goes on", 1000, 0, 172799.5, false, {}, {0, 8}, "Random8", 2},
        {"long absence, no special draw", 1000, 0, 200000, false, {}, {1, 9}, "Random9", 2},
        {"EXP 9001", 1000, 9001, 1000, false, {}, {1, 0}, "T_Random07", 2},
        {"EXP 9001, lost the toss", 1000, 9001, 1000, false, {}, {1, 1, 55}, "Random55", 3},
        {"EXP 9000 draws nothing for it", 1000, 9000, 1000, false, {}, {1, 55}, "Random55", 2},
        {"flower base", 1000, 0, 1000, true, {}, {1, 0}, "T_Random08", 2},
        {"curry", 1000, 0, 1000, false, {I_Curry}, {1, 0}, "T_Random09", 2},
        {"cake", 1000, 0, 1000, false, {I_Cake}, {1, 0}, "T_Random10", 2},
        {"green", 1000, 0, 1000, false, {I_Green}, {1, 0}, "T_Random11", 2},
        {"dog", 1000, 0, 1000, false, {I_Dog}, {1, 0}, "T_Random12", 2},
        {"comics", 1000, 0, 1000, false, {I_Comics}, {1, 0}, "T_Random13", 2},
        {"curry missed, dog hit", 1000, 0, 1000, false, {I_Curry, I_Dog}, {1, 3, 0}, "T_Random12", 3},
        {"every rule missed", 1000, 9500, 1000, true, {I_Curry, I_Cake, I_Green, I_Dog, I_Comics},
         {1, 1, 1, 1, 1, 1, 1, 1, 203}, "Random203", 9},
        {"pool top clamps", 1000, 0, 1000, false, {}, {1, 999}, "Random203", 2},
        {"pool bottom", 1000, 0, 1000, false, {}, {1, 0}, "Random0", 2},
    };
    for (const Case& c : cases) {
        TalkScene s;
        s.data->SetHP(c.hp);
        // The EXP rule starts above 9000: 9001 costs a draw, 9000 does not.
        s.data->SetEXP(c.exp);
        // Stores the HP time before the clock moves. The other way round, the elapsed time would
        // be zero in all cases.
        s.data->SetTimeHP();
        s.clock.Advance(c.elapsed);
        s.data->SetEventFragUnlock(FlagType::F_FlowerBase, c.flowerBase);
        for (ItemType item : c.sent) s.Sent(item, 1);
        // Replaced after the setup, so the draws counted below belong to the pick alone.
        s.random = tp::ScriptedRandom(c.draws);
        EXPECT_EQ(IdOf(s.distributer->GetRandomTalk()), c.id) << c.what;
        EXPECT_EQ(s.random.Draws(), c.drawsUsed) << c.what;
    }
}

TEST(TalkSelection, PickFromAList) {
    TalkScene s;
    s.Draws({1});
    // The draw is an index into the list, so 1 takes the second ID. An empty list and an ID that
    // is not loaded both give null, and the caller has to check for it.
    EXPECT_EQ(IdOf(s.distributer->GetTalkData(std::vector<std::string>{"Recovery01", "Recovery02"})), "Recovery02");
    EXPECT_EQ(s.distributer->GetTalkData(std::vector<std::string>{}), nullptr);
    EXPECT_EQ(s.distributer->GetTalkData(std::vector<std::string>{"NotThere"}), nullptr);
}

}  // namespace
