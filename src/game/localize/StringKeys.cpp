/*
 * Forms the string-table keys from enumerator names and fixed texts, and lists the keys a table
 * must hold. RequiredStringKeys calls the same key functions as the other callers, so a changed
 * key form reaches both the lookups and the list.
 */
#include "game/localize/StringKeys.hpp"

#include <set>

namespace {

// By SisonColorType value; the keys do not follow the enumerator names.
constexpr std::array<std::string_view, 12> kColorNameKeys = {"blue",  "yellow", "red",     "black",
                                                             "white", "gray",   "brown",   "mosgreen",
                                                             "green", "orange", "magenta", "purple"};
}  // namespace

// The key follows whatever EnumName returns, so a changed enumerator name needs the same change in
// the string table.
std::string ItemNameKey(ItemType item) {
    return std::string(EnumName(item)) + "Name";
}
std::string ItemDescKey(ItemType item) {
    return std::string(EnumName(item)) + "Desc";
}
std::string FlagNameKey(FlagType flag) {
    return std::string(EnumName(flag));
}
std::string EndingTitleKey(EndingType ending) {
    return std::string(EnumName(ending));
}
std::string ConditionNameKey(EndingConditionType type) {
    return std::string(EnumName(type));
}

std::string_view ColorNameKey(SisonColorType color) {
    const int n = ToInt(color);
    // Both bounds are checked before indexing: 7 gives "mosgreen", while -1 and 12 give the empty
    // text. The views point at string literals, so they stay valid for the whole run.
    return n >= 0 && n < static_cast<int>(kColorNameKeys.size()) ? kColorNameKeys[static_cast<size_t>(n)]
                                                                 : std::string_view{};
}

// Collects keys in a fixed order: items, flags, endings, conditions, settings texts, then colours.
// The vector keeps that order while the set only detects repeats.
std::vector<std::string> RequiredStringKeys() {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    auto add = [&](std::string key) {
        // insert reports false for a key already seen, so a name shared by two groups is listed
        // once. Empty keys, such as ColorNameKey gives for a value outside its table, are dropped.
        if (!key.empty() && seen.insert(key).second) keys.push_back(std::move(key));
    };
    // The loops cast plain numbers to enumerators, so they rely on values running from 0 up to the
    // count member, which is itself left out.
    for (int n = 0; n < ToInt(ItemType::I_Count); ++n) {
        add(ItemNameKey(static_cast<ItemType>(n)));
        add(ItemDescKey(static_cast<ItemType>(n)));
    }
    for (int n = 0; n < ToInt(FlagType::F_Count); ++n) add(FlagNameKey(static_cast<FlagType>(n)));
    add(std::string(kNoFlagKey));
    for (int n = 0; n < ToInt(EndingType::ED_Count); ++n) add(EndingTitleKey(static_cast<EndingType>(n)));
    // Every named condition type, from 0 up to the first value without a name.
    for (int n = 0; !EnumName(static_cast<EndingConditionType>(n)).empty(); ++n)
        add(ConditionNameKey(static_cast<EndingConditionType>(n)));
    add(std::string(kOnKey));
    add(std::string(kOffKey));
    add(std::string(kChangeColorKey));
    for (int n = 0; n < ToInt(SisonColorType::Count); ++n)
        add(std::string(ColorNameKey(static_cast<SisonColorType>(n))));
    return keys;
}
