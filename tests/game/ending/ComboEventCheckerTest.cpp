/*
 * Tests the checks that decide whether sending an item completes a combination. A check answers
 * with the talk action to start, or with nothing when an item is still missing or the
 * combination's flag is already raised. The first test runs a table of such situations, each in a
 * scene of its own, and the second probes the common helper with hand-made item lists.
 */
#include <gtest/gtest.h>

#include "game/talk/TalkSceneFixture.hpp"

namespace {

using enum ItemType;
using C = ComboEventChecker;

TEST(ComboEventChecker, ChecksAnswerWhenTheLastMissingItemIsSent) {
    // Both function pointers receive the checker as an argument because each row's scene is built
    // only inside the loop. The lambdas in the rows must therefore capture nothing, or they would
    // not convert.
    struct Case {
        const char* what;
        std::vector<ItemType> sentBefore;
        std::optional<FlagType> raised;
        std::optional<TalkAction> (*check)(C*);
        std::optional<TalkAction> (*expected)(C*);
    };
    auto none = [](C*) -> std::optional<TalkAction> { return std::nullopt; };
    // Two rows need a closer look. "varl again, no battery" has varl, key and driver sent already,
    // so sending varl once more still leaves the battery missing and gives no talk. "flower
    // without base" has a flower in the history, yet the flower check, which takes no item, still
    // answers nothing because the base was not sent.
    const Case cases[] = {
        {"pen after letter set",
         {I_LetterSet},
         std::nullopt,
         [](C* c) { return c->CheckF_LetterPen(I_Pen); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_LetterPen>(c); }},
        {"first pen", {}, std::nullopt, [](C* c) { return c->CheckF_LetterPen(I_Pen); }, none},
        {"pen after the combination",
         {I_LetterSet, I_Pen},
         FlagType::F_LetterPen,
         [](C* c) { return c->CheckF_LetterPen(I_Pen); },
         none},
        {"saw after log",
         {I_Maruta},
         std::nullopt,
         [](C* c) { return c->CheckF_MarutaSaw(I_Saw); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_MarutaSaw>(c); }},
        {"radio complete with varl",
         {I_Key, I_Driver, I_Battery},
         std::nullopt,
         [](C* c) { return c->CheckF_Communication(I_varl); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_Communication>(c); }},
        {"varl again, no battery",
         {I_varl, I_Key, I_Driver},
         std::nullopt,
         [](C* c) { return c->CheckF_Communication(I_varl); },
         none},
        {"food in any order",
         {I_Steak, I_Fish, I_Cake},
         std::nullopt,
         [](C* c) { return c->CheckF_FoodComplete(I_Curry); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_FoodComplete>(c); }},
        {"food raised",
         {I_Steak, I_Fish, I_Cake},
         FlagType::F_FoodComplete,
         [](C* c) { return c->CheckF_FoodComplete(I_Curry); },
         none},
        {"flower after base",
         {I_Base},
         std::nullopt,
         [](C* c) { return c->CheckF_Flowerbase(); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_FlowerBase>(c); }},
        {"flower without base", {I_Flower}, std::nullopt, [](C* c) { return c->CheckF_Flowerbase(); }, none},
        {"flower raised",
         {I_Base},
         FlagType::F_FlowerBase,
         [](C* c) { return c->CheckF_Flowerbase(); },
         none},
        {"another flag does not block",
         {I_LetterSet},
         FlagType::F_MarutaSaw,
         [](C* c) { return c->CheckF_LetterPen(I_Pen); },
         [](C* c) -> std::optional<TalkAction> { return TalkAction::Bind<&C::StartF_LetterPen>(c); }},
    };
    for (const Case& c : cases) {
        TalkScene s;
        // In the rows that expect a talk, the item being checked is not in this history: the check
        // has to count it as present by itself.
        for (ItemType item : c.sentBefore) s.Sent(item, 1);
        if (c.raised) s.data->SetEventFragUnlock(*c.raised, true);
        std::optional<TalkAction> got = c.check(s.combo);
        std::optional<TalkAction> expected = c.expected(s.combo);
        // Both must agree on having a value before got is dereferenced below. A mismatch ends the
        // whole test, so later rows do not run.
        ASSERT_EQ(got.has_value(), expected.has_value()) << c.what;
        if (expected) {
            EXPECT_EQ(*got, *expected) << c.what;
        }
    }
}

TEST(ComboEventChecker, CommonCheckIgnoresOnlyTheItemBeingSent) {
    TalkScene s;
    // Any action will do here, as the calls below are judged only on whether they answer at all.
    const TalkAction result = TalkAction::Bind<&C::StartF_MarutaSaw>(s.combo);
    // An empty list has nothing missing, so it counts as complete.
    EXPECT_TRUE(s.combo->CheckF_Common({}, I_Pen, result));
    EXPECT_TRUE(s.combo->CheckF_Common({I_Pen}, I_Pen, result));
    EXPECT_FALSE(s.combo->CheckF_Common({I_Pen, I_Pen}, I_Pen, result));  // only one occurrence is removed
    EXPECT_FALSE(s.combo->CheckF_Common({I_Book}, I_Pen, result));
    // The same call as the one before now succeeds, so the history is what made the difference.
    s.Sent(I_Book, 1);
    EXPECT_TRUE(s.combo->CheckF_Common({I_Book}, I_Pen, result));
}

}  // namespace
