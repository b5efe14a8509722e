#pragma once

#include <cstdint>
#include <string_view>

// What an ending condition measures (EndingFlagChecker::ConditionType). Its own
// header because the string keys name the hints after it without needing the checker.
// The names are also string-table keys of the hints.
enum class EndingConditionType : std::int32_t {
    Weapon_High = 0,
    Weapon_Low,
    Dog,
    Love_High,
    Love_Low,
    Hobby_High,
    Hobby_Low,
    Musen,
    AllED,
    GameOvered
};

// The member name of the condition type; empty for a value without one.
std::string_view EnumName(EndingConditionType value);
