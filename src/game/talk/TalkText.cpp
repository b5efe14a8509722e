/*
 * Parses the whole text as one decimal int; on empty, malformed or out-of-range input it returns
 * false and leaves out untouched.
 */
#include "game/talk/TalkText.hpp"

#include <charconv>

bool ParseDecimalInt(std::string_view text, int& out) {
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}
