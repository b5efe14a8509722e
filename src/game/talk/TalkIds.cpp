/*
 * Holds the talk rules for items and purposes and builds talk identifiers from enum names and
 * numbers. The item table is looked up by position, the purpose table by search. RequiredTalkIds
 * walks the same tables and calls the same ID builders, so a changed rule changes the required
 * list with it.
 */
#include "game/talk/TalkIds.hpp"

#include <set>

using enum ItemType;

// Rows must stay in the order of the ItemType values, because ItemTalkRuleOf uses the value as the
// index and does not compare the item field. A row out of place would silently give one item the
// rule of another.
const std::array<ItemTalkRule, 28> kItemTalkRules = {{
    {I_Water, 5, false, ComboCheck::None},
    {I_AirCleaner, 4, true, ComboCheck::None},
    {I_Battery, 3, false, ComboCheck::Communication},
    {I_Book, 3, false, ComboCheck::None},
    {I_Cake, 2, false, ComboCheck::FoodComplete},
    {I_Dog, 3, false, ComboCheck::None},
    {I_Driver, 3, false, ComboCheck::Communication},
    {I_Game, 3, false, ComboCheck::None},
    {I_Gas, 3, false, ComboCheck::None},
    {I_Key, 3, false, ComboCheck::Communication},
    {I_Knife, 3, false, ComboCheck::None},
    {I_LetterSet, 3, false, ComboCheck::LetterPen},
    {I_Maruta, 3, false, ComboCheck::MarutaSaw},
    {I_Pen, 2, false, ComboCheck::LetterPen},
    {I_Saw, 3, false, ComboCheck::MarutaSaw},
    {I_Tidy, 3, false, ComboCheck::None},
    {I_varl, 3, false, ComboCheck::Communication},
    {I_Base, 2, false, ComboCheck::None},
    {I_Curry, 4, false, ComboCheck::FoodComplete},
    {I_Fish, 3, false, ComboCheck::FoodComplete},
    {I_Flower, 3, false, ComboCheck::None},
    {I_Green, 3, false, ComboCheck::None},
    {I_Steak, 3, false, ComboCheck::FoodComplete},
    {I_ToothBlush, 3, false, ComboCheck::None},
    {I_Banpura, 2, false, ComboCheck::None},
    {I_Comics, 2, false, ComboCheck::None},
    {I_Danboru, 2, false, ComboCheck::None},
    {I_Zippo, 2, false, ComboCheck::None},
}};

const ItemTalkRule* ItemTalkRuleOf(ItemType item) {
    // The lower bound has to be tested while the number is still signed; as a size_t a negative
    // value would become a huge index.
    const int n = ToInt(item);
    return n >= 0 && n < static_cast<int>(kItemTalkRules.size()) ? &kItemTalkRules[static_cast<size_t>(n)]
                                                                 : nullptr;
}

// Found by comparing the type, so the row order matters only for the order of the IDs in
// RequiredTalkIds.
const std::array<PurposeTalkRule, 11> kPurposeTalkRules = {{
    {TalkType::T_Opening, false},
    {TalkType::T_Opening1, false},
    {TalkType::T_Opening2, false},
    {TalkType::T_Money_Not_Enough, false},
    {TalkType::T_EN_Not_Enough, true},
    {TalkType::T_CAUTION_NET, true},
    {TalkType::T_RewardAD_Success, false},
    {TalkType::T_RewardAD_Skipped, false},
    {TalkType::T_RewoarAD_Fail, false},
    {TalkType::T_UPDATE30, false},
    {TalkType::T_Random, false},
}};

const PurposeTalkRule* PurposeTalkRuleOf(TalkType type) {
    for (const PurposeTalkRule& rule : kPurposeTalkRules)
        if (rule.type == type) return &rule;
    return nullptr;
}

std::string ItemTalkId(ItemType item, int number) {
    return std::string(EnumName(item)) + "_" + std::to_string(number);
}

std::string RandomPoolId(int number) {
    return std::string(kRandomPoolPrefix) + std::to_string(number);
}

std::string ComboTalkId(FlagType flag) {
    return std::string(EnumName(flag));
}

std::string EndingTextTalkId(EndingType ending) {
    return std::string(EnumName(ending)) + "Text";
}

std::string ColorTalkId(SisonColorType color, int variant) {
    return std::string(EnumName(color)) + std::to_string(variant);
}

std::vector<std::string> RequiredTalkIds() {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    // The set filters repeats while the vector keeps the order of first addition. insert copies
    // the ID, so the string is still whole when it is moved into the list.
    auto add = [&](std::string id) {
        if (seen.insert(id).second) ids.push_back(std::move(id));
    };
    for (const ItemTalkRule& rule : kItemTalkRules) {
        add(ItemTalkId(rule.item, 0));
        // Number 0 is added above for the first send, so the count is also the total per item:
        // I_Water with 5 gives _0 to _4, I_Pen with 2 gives _0 and _1.
        for (int n = 1; n < rule.randomTalkCount; ++n) add(ItemTalkId(rule.item, n));
    }
    // The flower's rule has a count of 3 and yields only _0 to _2, so these two IDs must be added
    // separately.
    add(std::string(kFlowerWithBaseFirstId));
    add(std::string(kFlowerWithBaseLaterId));
    for (const PurposeTalkRule& rule : kPurposeTalkRules) add(std::string(EnumName(rule.type)));
    for (std::string_view id : kRewardSuccessRepeatIds) add(std::string(id));
    for (std::string_view id : kVisitLowHpIds) add(std::string(id));
    for (std::string_view id : kVisitShortAbsenceIds) add(std::string(id));
    add(std::string(kVisitLongAbsenceId));
    add(std::string(kVisitHighExpId));
    add(std::string(kVisitFlowerBaseId));
    for (const VisitItemTalk& talk : kVisitItemTalks) add(std::string(talk.id));
    // The last number is included, which makes 204 pool IDs.
    for (int n = 0; n <= kRandomPoolLast; ++n) add(RandomPoolId(n));
    for (std::string_view id : kOpeningTalkIds) add(std::string(id));
    // This loop and the two after it cast every number below the count value, so those enums must
    // run from zero without gaps.
    for (int f = 0; f < ToInt(FlagType::F_Count); ++f) add(ComboTalkId(static_cast<FlagType>(f)));
    for (int e = 0; e < ToInt(EndingType::ED_Count); ++e) add(EndingTextTalkId(static_cast<EndingType>(e)));
    for (int c = 0; c < ToInt(SisonColorType::Count); ++c) {
        add(ColorTalkId(static_cast<SisonColorType>(c), 0));
        add(ColorTalkId(static_cast<SisonColorType>(c), 1));
    }
    for (std::string_view id : kRecoveryTalkIds) add(std::string(id));
    return ids;
}
