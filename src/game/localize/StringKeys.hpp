#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EndingConditionType.hpp"
#include "game/core/Enums.hpp"

// The string-table keys the game's code asks for, in one place: the code forms
// its keys here and the authoring checker derives from here the keys a shipped
// table must hold. (Fixed view texts name their keys in the scene instead.)

// "I_WaterName", "I_WaterDesc".
std::string ItemNameKey(ItemType item);
std::string ItemDescKey(ItemType item);
// A raised flag is listed under its own name ("F_LetterPen"); no flag at all as "Nothing".
std::string FlagNameKey(FlagType flag);
inline constexpr std::string_view kNoFlagKey = "Nothing";
// The ending's title: its member name ("ED_Change").
std::string EndingTitleKey(EndingType ending);
// The label of an ending condition: its member name ("Weapon_High").
std::string ConditionNameKey(EndingConditionType type);
// Settings panel.
inline constexpr std::string_view kOnKey = "ON";
inline constexpr std::string_view kOffKey = "OFF";
inline constexpr std::string_view kChangeColorKey = "ChangeColor";
// The name of a descendant colour ("blue" ... "purple"); the empty text for Count or out of range.
std::string_view ColorNameKey(SisonColorType color);

// Every key above, each once.
std::vector<std::string> RequiredStringKeys();
