/*
 * Reads floating-point text in two stages: a scan measures how much of the text is a number, then
 * the C library converts exactly that part. The scan keeps out forms that strtod would accept but
 * the format does not, such as leading spaces, '+' and hexadecimal. The way back, from float to
 * short decimal, tries growing precisions until one reads back unchanged.
 */
#include "engine/sys/NumberText.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tp {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word must be lowercase: setting bit 0x20 lowers only the letters of the text.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

// Length of the longest prefix that is a number in from_chars' general format.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::string_view rest = text.substr(i);
    // The longer word is tested first; otherwise "infinity" would end after its first three
    // letters.
    if (StartsWithNoCase(rest, "infinity")) return i + 8;
    if (StartsWithNoCase(rest, "inf")) return i + 3;
    if (StartsWithNoCase(rest, "nan")) return i + 3;  // a "(chars)" payload is not read
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // Digits on either side of the point are enough, so "5." and ".5" count, while "-" and "."
    // give 0, meaning no number.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is scanned with a separate index and taken only if it has a digit: "2e+5"
        // has length 4, but "2e+" has length 1 and leaves "e+" unread.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

NumberParse ParseDouble(std::string_view text, double& out) {
    const std::size_t length = NumberLength(text);
    if (length == 0) return {false, text.data()};
    // strtod rounds correctly; the copy stops it at the end of the view.
    const std::string number(text.substr(0, length));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // Overflow such as "1e999" fails with `out` untouched, yet `end` is past the number. Underflow
    // is accepted, and a written "inf" passes because it sets no range error.
    if (errno == ERANGE && std::isinf(value)) return {false, text.data() + length};
    out = value;
    return {true, text.data() + length};
}

NumberParse ParseFloat(std::string_view text, float& out) {
    const std::size_t length = NumberLength(text);
    if (length == 0) return {false, text.data()};
    const std::string number(text.substr(0, length));
    errno = 0;
    // Converts straight to float; going through double could round twice.
    const float value = std::strtof(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return {false, text.data() + length};
    out = value;
    return {true, text.data() + length};
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Nine significant digits identify any finite float, so the loop finds a match by then. For
    // 0.1f the first try, "0.1", already reads back equal.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) return std::strtod(buffer, nullptr);
    }
    return static_cast<double>(value);
}

}  // namespace tp
