/*
 * Finds a condition's name by using its number as the position in a ten-name table; the unsigned
 * compare turns away negative values too.
 */
#include "game/core/EndingConditionType.hpp"

#include <array>

std::string_view EnumName(EndingConditionType value) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "Weapon_High", "Weapon_Low", "Dog",   "Love_High", "Love_Low",
        "Hobby_High",  "Hobby_Low",  "Musen", "AllED",     "GameOvered"};
    const auto index = static_cast<std::uint32_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view();
}
