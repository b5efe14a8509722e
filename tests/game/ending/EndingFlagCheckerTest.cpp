/*
 * Tests how a run's items and flags become scores, how scores become ratios, and how ratios decide
 * which endings hold. Items and flags add up to weapon, love and hobby values. Each condition
 * turns such a value, or a count or flag, into a ratio, and an ending holds when all its ratios
 * reach 1. The tests follow these stages in that order and finish with counts near the int limit,
 * where the controller's final pick is checked too. The game scene's data is initialized before
 * anything is played or stored.
 */
#include "game/ending/EndingFlagChecker.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/sys/Log.hpp"
#include "support/GameFixture.hpp"

namespace {

using game_test::GameScene;
using C = EndingFlagChecker::ConditionType;
using EndingCondition = EndingFlagChecker::EndingCondition;

// What a playthrough has gathered: items with their counts, and raised flags. Both default to
// empty, so {} in a table row means a fresh run.
struct Run {
    std::vector<std::pair<ItemType, int>> sent = {};
    std::vector<FlagType> flags = {};
};

// Expects initialized data, so callers run Initialize first. Items go through the game's own Send,
// unlike in the huge-count tests, which write to the store.
void Play(GameScene& game, const Run& run) {
    for (auto [item, count] : run.sent) game.Send(item, count);
    for (FlagType flag : run.flags) game.data->SetEventFragUnlock(flag, true);
}

struct ScoreCase {
    const char* name;
    Run run;
    int weapon, love, hobby;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingScores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(EndingScores, CountTheRunsItemsAndFlags) {
    GameScene game;
    game.data->Initialize();
    Play(game, GetParam().run);
    EXPECT_EQ(game.checker->GetWeaponValue(), GetParam().weapon);
    EXPECT_EQ(game.checker->GetLoveValue(), GetParam().love);
    EXPECT_EQ(game.checker->GetHobbyValue(), GetParam().hobby);
}

// In "Weapons" the counts 1 + 2 + 3 + 4 give 10, and the nine saws add nothing. Books count
// against love, one each, so a score can be negative. In "EveryFlag" the letter and pen flag gives
// 5 to love and 5 to hobby, and the other flags bring the totals to 20 and 15.
INSTANTIATE_TEST_SUITE_P(
    Runs, EndingScores,
    ::testing::Values(
        ScoreCase{"Nothing", {}, 0, 0, 0},
        ScoreCase{"Weapons",
                  {{{ItemType::I_Gas, 1},
                    {ItemType::I_Knife, 2},
                    {ItemType::I_Maruta, 3},
                    {ItemType::I_varl, 4},
                    {ItemType::I_Saw, 9}}},
                  10,
                  0,
                  0},
        ScoreCase{
            "Love",
            {{{ItemType::I_Cake, 1}, {ItemType::I_Flower, 2}, {ItemType::I_Base, 3}, {ItemType::I_Tidy, 4}}},
            0,
            10,
            0},
        ScoreCase{"FourBooks", {{{ItemType::I_Book, 4}}}, 0, -4, 0},
        ScoreCase{"Hobby", {{{ItemType::I_Game, 2}, {ItemType::I_Green, 3}}}, 0, 0, 5},
        ScoreCase{"LetterPenCountsTwice", {{}, {FlagType::F_LetterPen}}, 0, 5, 5},
        ScoreCase{"EveryFlag",
                  {{},
                   {FlagType::F_FlowerBase, FlagType::F_LetterPen, FlagType::F_MarutaSaw,
                    FlagType::F_Communication, FlagType::F_FoodComplete}},
                  0,
                  20,
                  15}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// At or below the benchmark the result is benchmark - indicator + 1: 5 against 5 gives 1, 4
// against 5 gives 2, and -4 against 23 gives 28. Above it the extra 1 is dropped, so 6 against 5
// gives -1. A low condition thus reaches 1 exactly when the value does not exceed the benchmark.
TEST(EndingFlagChecker, LowRatiosAreNotPercentages) {
    struct Case {
        int indicator, benchmark;
        float ratio;
    };
    for (const Case& c : {Case{5, 5, 1.0f}, Case{0, 5, 6.0f}, Case{4, 5, 2.0f}, Case{6, 5, -1.0f},
                          Case{7, 5, -2.0f}, Case{-4, 23, 28.0f}, Case{0, 15, 16.0f}})
        EXPECT_EQ(EndingFlagChecker::CalculateAchievementLow(c.indicator, c.benchmark), c.ratio)
            << c.indicator << " against " << c.benchmark;
}

struct RatioCase {
    const char* name;
    Run run;
    EndingCondition condition;
    float ratio;
};
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingRatios : public ::testing::TestWithParam<RatioCase> {};

TEST_P(EndingRatios, MeasureOneCondition) {
    GameScene game;
    game.data->Initialize();
    Play(game, GetParam().run);
    // Ratios such as 2 / 5 and -4 / 23 have no exact float form, so they are compared with a
    // tolerance.
    EXPECT_FLOAT_EQ(game.checker->GetRatio(GetParam().condition), GetParam().ratio);
}

// High conditions divide the value by the benchmark without clamping: 30 / 15 gives 2, and four
// books give -4 / 23. The dog condition returns the plain number of dogs, so two dogs give 2. The
// Musen condition is 1 or 0 and follows the F_Communication flag, which is why another raised flag
// leaves it at 0.
INSTANTIATE_TEST_SUITE_P(
    Conditions, EndingRatios,
    ::testing::Values(
        RatioCase{"WeaponLowFresh", {}, EndingCondition(C::Weapon_Low, 5), 6.0f},
        RatioCase{"WeaponLowOver", {{{ItemType::I_Gas, 7}}}, EndingCondition(C::Weapon_Low, 5), -2.0f},
        RatioCase{"WeaponHigh", {{{ItemType::I_Knife, 2}}}, EndingCondition(C::Weapon_High, 5), 0.4f},
        RatioCase{
            "LoveHighNegative", {{{ItemType::I_Book, 4}}}, EndingCondition(C::Love_High, 23), -4.0f / 23.0f},
        RatioCase{"LoveLowNegative", {{{ItemType::I_Book, 4}}}, EndingCondition(C::Love_Low, 23), 28.0f},
        RatioCase{"HobbyHigh", {{{ItemType::I_Game, 30}}}, EndingCondition(C::Hobby_High, 15), 2.0f},
        RatioCase{"HobbyLow", {}, EndingCondition(C::Hobby_Low, 15), 16.0f},
        RatioCase{"NoDog", {}, EndingCondition(C::Dog), 0.0f},
        RatioCase{"TwoDogs", {{{ItemType::I_Dog, 2}}}, EndingCondition(C::Dog), 2.0f},
        RatioCase{"MusenOff", {{}, {FlagType::F_LetterPen}}, EndingCondition(C::Musen), 0.0f},
        RatioCase{"MusenOn", {{}, {FlagType::F_Communication}}, EndingCondition(C::Musen), 1.0f}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST(EndingFlagChecker, AllEndingsRatioCountsTheEightBeforeTheLast) {
    GameScene game;
    game.data->Initialize();
    const EndingCondition allED(C::AllED);
    EXPECT_EQ(game.checker->GetRatio(allED), 0.0f);
    // Values 0 to 6 are seven of the eight endings counted, and 7 / 8 is 0.875, which a float
    // holds exactly.
    for (int n = 0; n < 7; ++n) game.data->SetEnding(static_cast<EndingType>(n), true);
    EXPECT_EQ(game.checker->GetRatio(allED), 0.875f);
    game.data->SetEnding(EndingType::ED_ChangeTheWorld, true);  // never counts itself
    EXPECT_EQ(game.checker->GetRatio(allED), 0.875f);
    // The eighth counted ending completes the set: 8 / 8 is 1.
    game.data->SetEnding(EndingType::ED_GoToFuture, true);
    EXPECT_EQ(game.checker->GetRatio(allED), 1.0f);
    game.data->SetEnding(EndingType::ED_ChangeTheWorld, false);
    EXPECT_EQ(game.checker->GetRatio(allED), 1.0f);

    // ED_GameOver was among the values set by the loop above, so this condition already holds
    // until the flag is taken back.
    EXPECT_EQ(game.checker->GetRatio(EndingCondition(C::GameOvered)), 1.0f);
    game.data->SetEnding(EndingType::ED_GameOver, false);
    EXPECT_EQ(game.checker->GetRatio(EndingCondition(C::GameOvered)), 0.0f);
}

TEST(EndingFlagChecker, AnUnknownConditionTypeLogsAndCountsAsUnfulfilled) {
    GameScene game;
    game.data->Initialize();
    tp::LogCapture log;
    // A ratio of 0 stays below the 1 a condition needs, so an ending with such a condition cannot
    // hold by accident.
    EXPECT_EQ(game.checker->GetRatio(EndingCondition(static_cast<C>(12), 1)), 0.0f);
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "UnknownType 12"), 1);
}

TEST(EndingFlagChecker, EachEndingHasItsConditionsInOrder) {
    GameScene game;
    using List = std::vector<std::pair<C, int>>;
    // Pairs of condition type and needed value, compared as lists, so a changed order fails as
    // well. Types that have no benchmark, such as Dog or AllED, carry 0.
    const std::vector<std::pair<EndingType, List>> table = {
        {EndingType::ED_Change, {{C::Love_Low, 23}, {C::Dog, 0}}},
        {EndingType::ED_Eaten, {{C::Weapon_Low, 5}}},
        {EndingType::ED_Dispair, {{C::Hobby_Low, 15}}},
        {EndingType::ED_FindPeople, {{C::Musen, 0}}},
        {EndingType::ED_Living, {{C::Hobby_High, 15}, {C::Weapon_High, 5}}},
        {EndingType::ED_ComeWithMe, {{C::Love_High, 23}, {C::Dog, 0}}},
        {EndingType::ED_GoToFuture, {{C::Love_High, 30}, {C::Dog, 0}}},
        {EndingType::ED_ChangeTheWorld, {{C::AllED, 0}, {C::GameOvered, 0}}},
    };
    for (const auto& [ending, expected] : table) {
        const auto conditions = game.checker->GetEndingCondition(ending);
        ASSERT_TRUE(conditions.has_value()) << EnumName(ending);
        List got;
        for (const EndingCondition& c : *conditions) got.emplace_back(c.Type, c.NeedValue);
        EXPECT_EQ(got, expected) << EnumName(ending);
    }
    // Just below the first ending that has conditions, just past the last one, and two values far
    // from the range.
    for (int none : {0, 9, -1, 100})
        EXPECT_FALSE(game.checker->GetEndingCondition(static_cast<EndingType>(none)).has_value()) << none;
}

// The unlocked endings are set directly in the data after the run is played. They matter to the
// conditions that look at earlier endings.
struct CheckCase {
    const char* name;
    Run run;
    std::vector<EndingType> unlocked;
    std::vector<EndingType> fulfilled;  // of the endings 1 to 8
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EndingChecks, AnEndingHoldsWhenAllItsConditionsDo) {
    GameScene game;
    game.data->Initialize();
    Play(game, GetParam().run);
    for (EndingType type : GetParam().unlocked) game.data->SetEnding(type, true);
    std::vector<EndingType> fulfilled;
    // Starts at 1 because ending 0 has no conditions, and asking for it would log an error. The
    // results come out in ascending order, so the expected lists must be written in that order
    // too.
    for (int n = 1; n <= 8; ++n)
        if (game.checker->EndingFragCheck(static_cast<EndingType>(n)))
            fulfilled.push_back(static_cast<EndingType>(n));
    EXPECT_EQ(fulfilled, GetParam().fulfilled);
}

using E = EndingType;
// Several rows sit right on a benchmark. Three cakes plus 20 from flags make love 23, where
// Love_Low and Love_High both give 1, so ED_Change and ED_ComeWithMe hold together. Fifteen greens
// likewise satisfy both hobby conditions, while sixteen rule out ED_Dispair. Six knives against 5
// end ED_Eaten and allow ED_Living. A fresh run has low love as well, but without a dog ED_Change
// fails. The last row lacks only the game over, which leaves the endings at 7 of 8 and
// ED_ChangeTheWorld unfulfilled.
INSTANTIATE_TEST_SUITE_P(
    Runs, EndingChecks,
    ::testing::Values(CheckCase{"FreshRun", {}, {}, {E::ED_Eaten, E::ED_Dispair}},
                      CheckCase{"LoveExactly23WithADog",
                                {{{ItemType::I_Cake, 3}, {ItemType::I_Dog, 1}},
                                 {FlagType::F_FlowerBase, FlagType::F_LetterPen, FlagType::F_FoodComplete}},
                                {},
                                {E::ED_Change, E::ED_Eaten, E::ED_Dispair, E::ED_ComeWithMe}},
                      CheckCase{"Love30WithADogButHobby",
                                {{{ItemType::I_Tidy, 10}, {ItemType::I_Dog, 1}, {ItemType::I_Game, 5}},
                                 {FlagType::F_FlowerBase, FlagType::F_LetterPen, FlagType::F_FoodComplete,
                                  FlagType::F_MarutaSaw}},
                                {},
                                {E::ED_Eaten, E::ED_ComeWithMe, E::ED_GoToFuture}},
                      CheckCase{
                          "RadioAndWeapons",
                          {{{ItemType::I_Knife, 6}, {ItemType::I_Green, 15}}, {FlagType::F_Communication}},
                          {},
                          {E::ED_Dispair, E::ED_FindPeople, E::ED_Living}},
                      CheckCase{"EveryOtherEndingAndTheGameOver",
                                {{{ItemType::I_Knife, 6}, {ItemType::I_Green, 16}}},
                                {E::ED_GameOver, E::ED_Change, E::ED_Eaten, E::ED_Dispair, E::ED_FindPeople,
                                 E::ED_Living, E::ED_ComeWithMe, E::ED_GoToFuture},
                                {E::ED_Living, E::ED_ChangeTheWorld}},
                      CheckCase{"EveryOtherEndingButNoGameOver",
                                {{{ItemType::I_Knife, 6}, {ItemType::I_Green, 16}}},
                                {E::ED_Change, E::ED_Eaten, E::ED_Dispair, E::ED_FindPeople, E::ED_Living,
                                 E::ED_ComeWithMe, E::ED_GoToFuture},
                                {E::ED_Living}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

struct HugeCase {
    const char* name;
    std::vector<std::pair<ItemType, int>> stored;
    std::vector<FlagType> flags;
    // Kept in 64 bits because four counts at the int limit add up to far more than an int can
    // hold.
    std::int64_t weapon, love, hobby;
    EndingType ending;
};
void PrintTo(const HugeCase& c, std::ostream* os) {
    *os << c.name;
}

class HugeCounts : public ::testing::TestWithParam<HugeCase> {};

// An edited save may hold counts near the int limit: the scores must not wrap
// (a wrapped sum turns a huge score into a small one and picks another ending).
TEST_P(HugeCounts, SumWithoutWrappingAndPickTheEndingTheCountsMean) {
    GameScene game;
    game.data->Initialize();
    // Written straight to the store under the item's key, past Send, the way a loaded save would
    // present the counts.
    for (auto [item, count] : GetParam().stored) game.store->SetInt(DataManager::ItemKeyString(item), count);
    for (FlagType flag : GetParam().flags) game.data->SetEventFragUnlock(flag, true);
    EXPECT_EQ(game.checker->GetWeaponValue(), GetParam().weapon);
    EXPECT_EQ(game.checker->GetLoveValue(), GetParam().love);
    EXPECT_EQ(game.checker->GetHobbyValue(), GetParam().hobby);
    // Several endings can hold at once, and this checks which one the controller picks. With the
    // huge love score and one dog, ED_Eaten, ED_Dispair, ED_ComeWithMe and ED_GoToFuture all hold,
    // and the first of them is expected.
    EXPECT_EQ(game.controller->GetEndingFlag(), GetParam().ending);
}

constexpr int kMax = std::numeric_limits<int>::max();
// The widened copy makes 4 * kMax64 a 64-bit product. With kMax the same expression would overflow
// int.
constexpr std::int64_t kMax64 = kMax;

// "BooksOnly" has love far below 23 but no dog, so ED_Change fails and the zero weapons lead to
// ED_Eaten. "HobbiesAndSixWeapons" adds 10 from its flag to two full counts, and 6 weapons against
// 5 give 1.2, so both conditions of ED_Living are met.
INSTANTIATE_TEST_SUITE_P(
    Saves, HugeCounts,
    ::testing::Values(
        // Wrapped, the weapons would read -4 and the run would be eaten.
        HugeCase{"EveryWeapon",
                 {{ItemType::I_Gas, kMax},
                  {ItemType::I_Knife, kMax},
                  {ItemType::I_Maruta, kMax},
                  {ItemType::I_varl, kMax}},
                 {},
                 4 * kMax64,
                 0,
                 0,
                 EndingType::ED_Dispair},
        // Wrapped, the love would read -4 and the dog would change the world.
        HugeCase{"EveryLoveItemAndTheDog",
                 {{ItemType::I_Cake, kMax},
                  {ItemType::I_Flower, kMax},
                  {ItemType::I_Base, kMax},
                  {ItemType::I_Tidy, kMax},
                  {ItemType::I_Dog, 1}},
                 {FlagType::F_FlowerBase, FlagType::F_LetterPen, FlagType::F_FoodComplete},
                 0,
                 4 * kMax64 + 20,
                 5,
                 EndingType::ED_Eaten},
        HugeCase{"BooksOnly",
                 {{ItemType::I_Book, kMax}},
                 {FlagType::F_FlowerBase},
                 0,
                 10 - kMax64,
                 0,
                 EndingType::ED_Eaten},
        // Wrapped, the hobbies would read 8 and the run would despair.
        HugeCase{"HobbiesAndSixWeapons",
                 {{ItemType::I_Game, kMax}, {ItemType::I_Green, kMax}, {ItemType::I_Gas, 6}},
                 {FlagType::F_MarutaSaw},
                 6,
                 0,
                 2 * kMax64 + 10,
                 EndingType::ED_Living}),
    [](const ::testing::TestParamInfo<HugeCase>& info) { return std::string(info.param.name); });

TEST(EndingFlagChecker, AnEndingWithoutConditionsNeverHolds) {
    GameScene game;
    game.data->Initialize();
    tp::LogCapture log;
    // A plain "all conditions hold" would be true of an empty set, so a missing list has to answer
    // false explicitly. Each of the two calls logs one error.
    EXPECT_FALSE(game.checker->EndingFragCheck(EndingType::ED_GameOver));
    EXPECT_FALSE(game.checker->EndingFragCheck(EndingType::ED_Count));
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 2);
}

}  // namespace
