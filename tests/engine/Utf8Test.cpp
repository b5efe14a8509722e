/*
 * Checks that FindInvalidUtf8 returns nothing for well-formed text and otherwise the byte offset
 * of the first bad sequence.
 */
#include "engine/sys/Utf8.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tp {
namespace {

TEST(Utf8, FindsTheFirstByteThatIsNotWellFormed) {
    struct Case {
        const char* what;
        std::string text;
        // Counts bytes, not characters, and points at the start of the broken sequence: "ok"
        // followed by two bytes of a three-byte character gives 2, not 4 where the text ends.
        std::optional<std::size_t> invalidAt;
    };
    const Case cases[] = {
        {"ASCII", "Ancestor!", std::nullopt},
        {"Japanese and an emoji", "\xE3\x81\x94\xE5\x85\x88\xE7\xA5\x96\xF0\x9F\x90\xB6", std::nullopt},
        {"the last code point", "\xF4\x8F\xBF\xBF", std::nullopt},
        {"Latin-1", "caf\xE9!", 3},
        {"a stray continuation byte", "ab\x80", 2},
        {"cut off at the end", "ok\xE3\x81", 2},
        {"a lead byte then ASCII", "\xC3x", 0},
        {"an overlong slash", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "x\xED\xA0\x80", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a byte no UTF-8 uses", "\xFF", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindInvalidUtf8(c.text), c.invalidAt) << c.what;
}

}  // namespace
}  // namespace tp
