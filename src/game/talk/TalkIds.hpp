#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.hpp"

// The talk identifiers the game asks for, in one place: the selection rules read
// them, and the authoring checker derives from them the list a shipped set must
// hold, so the two cannot drift apart.

// The combination check asked after an item's talk has been chosen.
enum class ComboCheck { None, Communication, FoodComplete, LetterPen, MarutaSaw };

struct ItemTalkRule {
    ItemType item;
    int randomTalkCount;  // after the first send: IDs _1 to _(randomTalkCount - 1)
    bool countReplace;    // "[val]" becomes the ordinal of this send
    ComboCheck combo;
};

// One rule per item, indexed by the ItemType value. I_Water and I_Flower have
// special first sends (see TalkDataDistributer); their entries give the rule of
// their later sends.
extern const std::array<ItemTalkRule, 28> kItemTalkRules;
// The rule of the item; nullptr for a value outside the items.
const ItemTalkRule* ItemTalkRuleOf(ItemType item);

// The flower's talks once a base has been sent: its first send, and every later one.
inline constexpr std::string_view kFlowerWithBaseFirstId = "I_Flower_4";
inline constexpr std::string_view kFlowerWithBaseLaterId = "I_Flower_5";

struct PurposeTalkRule {
    TalkType type;
    bool hidesDetailView;  // EV_InvisibleDetailView is added before the first page
};
// The purposes the game asks a talk for; each is asked for under its type's name.
extern const std::array<PurposeTalkRule, 11> kPurposeTalkRules;
const PurposeTalkRule* PurposeTalkRuleOf(TalkType type);
// Energy rewards after the first one: one of these two, by a coin toss (index 0 or 1).
inline constexpr std::array<std::string_view, 2> kRewardSuccessRepeatIds = {"T_RewardAD_Success2",
                                                                            "T_RewardAD_Success3"};

// Visit talks.
inline constexpr std::array<std::string_view, 2> kVisitLowHpIds = {"T_Random01", "T_Random02"};
inline constexpr std::array<std::string_view, 3> kVisitShortAbsenceIds = {"T_Random03", "T_Random04",
                                                                          "T_Random05"};
inline constexpr std::string_view kVisitLongAbsenceId = "T_Random06";
inline constexpr std::string_view kVisitHighExpId = "T_Random07";
inline constexpr std::string_view kVisitFlowerBaseId = "T_Random08";
struct VisitItemTalk {
    ItemType item;
    std::string_view id;
};
// Tried in this order: a sent item may bring up its own visit talk.
inline constexpr std::array<VisitItemTalk, 5> kVisitItemTalks = {{{ItemType::I_Curry, "T_Random09"},
                                                                  {ItemType::I_Cake, "T_Random10"},
                                                                  {ItemType::I_Green, "T_Random11"},
                                                                  {ItemType::I_Dog, "T_Random12"},
                                                                  {ItemType::I_Comics, "T_Random13"}}};
// The random pool: "Random0" to "Random203".
inline constexpr std::string_view kRandomPoolPrefix = "Random";
inline constexpr int kRandomPoolLast = 203;

// Talks asked for by the rest of the game.
inline constexpr std::array<std::string_view, 3> kOpeningTalkIds = {"T_Opening01", "T_Opening02",
                                                                    "T_Opening03"};
inline constexpr std::array<std::string_view, 2> kRecoveryTalkIds = {"Recovery01", "Recovery02"};

// "I_Water_0", "I_Pen_1", ...
std::string ItemTalkId(ItemType item, int number);
// "Random" + number.
std::string RandomPoolId(int number);
// The talk of a completed combination is named after its flag ("F_LetterPen").
std::string ComboTalkId(FlagType flag);
// The pages of an ending's text: "ED_ChangeText".
std::string EndingTextTalkId(EndingType ending);
// The descendant's words on a new colour: "Blue0", "Blue1".
std::string ColorTalkId(SisonColorType color, int variant);

// Every identifier the game can ask a talk set for, each once.
std::vector<std::string> RequiredTalkIds();
