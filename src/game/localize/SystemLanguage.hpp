#pragma once

#include <string>

// The platform's language numbers that the game treats specially.
namespace SystemLanguage {
inline constexpr int Chinese = 6;
inline constexpr int English = 10;
inline constexpr int Japanese = 22;
inline constexpr int Spanish = 34;
inline constexpr int Turkish = 37;
inline constexpr int ChineseSimplified = 40;
inline constexpr int ChineseTraditional = 41;
inline constexpr int Unknown = 42;

// The platform's name of the language number ("English", "ChineseSimplified");
// the decimal number for a value without one.
std::string Name(int language);
}  // namespace SystemLanguage
