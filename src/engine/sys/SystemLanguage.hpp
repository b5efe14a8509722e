#pragma once

#include <string>

// The platform's language numbers: the device reports one, the save data stores
// one, and the string tables and talk sets are chosen by them. Named here only.
namespace tp::SystemLanguage {
inline constexpr int Chinese = 6;
inline constexpr int English = 10;
inline constexpr int French = 14;
inline constexpr int German = 15;
inline constexpr int Italian = 21;
inline constexpr int Japanese = 22;
inline constexpr int Korean = 23;
inline constexpr int Portuguese = 28;
inline constexpr int Spanish = 34;
inline constexpr int Turkish = 37;
inline constexpr int ChineseSimplified = 40;
inline constexpr int ChineseTraditional = 41;
inline constexpr int Unknown = 42;

// The platform's name of the language number ("English", "ChineseSimplified");
// the decimal number for a value without one.
std::string Name(int language);
}  // namespace tp::SystemLanguage
