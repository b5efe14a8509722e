/*
 * Turns enum values into their names through one table per enum, where the value is the position.
 * The EnumName overloads differ just in the table they hand to Lookup, which does the range check
 * for all of them. A number the enum skips holds an empty text, so it reads the same as a value
 * out of range. The compiler does not compare a table with its enum, so an enumerator added or
 * moved in the header needs the same change here.
 */
#include "game/core/Enums.hpp"

#include <array>

namespace {

// N comes from the table passed in, so a longer table widens the accepted range with no change
// here.
template <size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, std::int32_t value) {
    // With the 29 item names, 28 gives "I_Count", while 29 and -1 give an empty view. The views
    // point at string literals and stay valid for the whole run.
    if (value < 0 || static_cast<size_t>(value) >= N) return {};
    return names[static_cast<size_t>(value)];
}

// "I_varl" has a small v as in the enum, although the picture file of the same item is "Varl"; the
// two texts are not interchangeable.
constexpr std::array<std::string_view, 29> kItemNames = {
    "I_Water",   "I_AirCleaner", "I_Battery", "I_Book",  "I_Cake",  "I_Dog",
    "I_Driver",  "I_Game",       "I_Gas",     "I_Key",   "I_Knife", "I_LetterSet",
    "I_Maruta",  "I_Pen",        "I_Saw",     "I_Tidy",  "I_varl",  "I_Base",
    "I_Curry",   "I_Fish",       "I_Flower",  "I_Green", "I_Steak", "I_ToothBlush",
    "I_Banpura", "I_Comics",     "I_Danboru", "I_Zippo", "I_Count"};

// "ED_Count" at 9 follows the nine endings, so the "go on" result has a name as well and is not
// printed as a number.
constexpr std::array<std::string_view, 10> kEndingNames = {
    "ED_GameOver", "ED_Change",     "ED_Eaten",      "ED_Dispair",        "ED_FindPeople",
    "ED_Living",   "ED_ComeWithMe", "ED_GoToFuture", "ED_ChangeTheWorld", "ED_Count"};

constexpr std::array<std::string_view, 6> kFlagNames = {"F_FlowerBase",    "F_LetterPen",    "F_MarutaSaw",
                                                        "F_Communication", "F_FoodComplete", "F_Count"};

// The empty text holds the unused position 11. Without it the later names would move down by one,
// and EV_ED_Change (12) would read "EV_ED_FindPeople".
constexpr std::array<std::string_view, 17> kEventNames = {"EV_Nothing",
                                                          "EV_ViewTitle",
                                                          "EV_Opening2",
                                                          "EV_TutrialDone",
                                                          "EV_InvisibleDetailView",
                                                          "EV_FloweBase",
                                                          "EV_MarutaSaw",
                                                          "EV_LetterPen",
                                                          "EV_Communitcation",
                                                          "EV_FoodComplete",
                                                          "EV_StopEffect",
                                                          "",
                                                          "EV_ED_Change",
                                                          "EV_ED_FindPeople",
                                                          "EV_ED_ChangeTheWorld",
                                                          "EV_UPDATE30END",
                                                          "EV_Count"};

// Five empty texts fill 5 to 9, which puts "T_CAUTION_NET" at 10 and "T_Random" at 15, the last
// position.
constexpr std::array<std::string_view, 16> kTalkNames = {"T_Opening",
                                                         "T_Opening1",
                                                         "T_Opening2",
                                                         "T_Money_Not_Enough",
                                                         "T_EN_Not_Enough",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "T_CAUTION_NET",
                                                         "T_RewardAD_Success",
                                                         "T_RewardAD_Skipped",
                                                         "T_RewoarAD_Fail",
                                                         "T_UPDATE30",
                                                         "T_Random"};

// Four names stand on a line, so a line's first position is a multiple of four: "MenuOpen" opens
// the fifth line at 16. The unused 11, 15 and 19 are the empty texts that end their lines.
constexpr std::array<std::string_view, 29> kUINames = {
    "TapToStart",  "MainGuages",    "TextTimePassed", "Setting",
    "Title",       "ButtonSkip",    "ConfirmSkip",    "ItemDetail",
    "TextError",   "ScrollView",    "ButtonReward",   "",
    "TextMoney",   "TextTransport", "ResultText",     "",
    "MenuOpen",    "Menu",          "Contact",        "",
    "EndingText",  "EndingTitle",   "EndingList",     "ChangeColor",
    "FF",          "EndingHint",    "Recovery",       "Language",
    "TextNotSaved"};

// Twelve colours take 0 to 11 and "Count" takes 12, so a non-empty name does not by itself prove
// that the value is a colour.
constexpr std::array<std::string_view, 13> kColorNames = {"Blue", "Yellow", "Red",       "Black", "White",
                                                          "Gray", "Brawn",  "DarkGreen", "Green", "Orange",
                                                          "Pink", "Purple", "Count"};

// This enum has no count member: "Result" at 6 is a real sound, and 7 already gives the empty
// text.
constexpr std::array<std::string_view, 7> kSoundNames = {"BGM1", "Opening", "Text",  "Noize",
                                                         "Put",  "Button",  "Result"};

}  // namespace

// The argument's type picks the table. Scoped enums do not convert from integers, so a stored
// number has to be cast to its enum before the call.
std::string_view EnumName(ItemType value) {
    return Lookup(kItemNames, ToInt(value));
}
std::string_view EnumName(EndingType value) {
    return Lookup(kEndingNames, ToInt(value));
}
std::string_view EnumName(FlagType value) {
    return Lookup(kFlagNames, ToInt(value));
}
std::string_view EnumName(FukidashiEventType value) {
    return Lookup(kEventNames, ToInt(value));
}
std::string_view EnumName(TalkType value) {
    return Lookup(kTalkNames, ToInt(value));
}
std::string_view EnumName(UIType value) {
    return Lookup(kUINames, ToInt(value));
}
std::string_view EnumName(SisonColorType value) {
    return Lookup(kColorNames, ToInt(value));
}
std::string_view EnumName(SoundType value) {
    return Lookup(kSoundNames, ToInt(value));
}
