#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

namespace tp {

// A stretch of the plain text in one colour; without a colour it takes the text's own.
struct ColorSpan {
    std::size_t begin = 0;  // bytes of the plain text
    std::size_t end = 0;
    bool hasColor = false;
    Color color;
};

// Text with its markup taken out. The spans cover the plain text from start to end.
struct RichText {
    std::string plain;
    std::vector<ColorSpan> spans;
};

// Understands <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be
// quoted) and </color>, nested. A tag it cannot read, or a </color> with nothing
// open, stays in the text as written; a colour left open runs to the end.
RichText ParseRichText(std::string_view markup);
// The plain text as one span (rich text switched off).
RichText PlainText(std::string_view text);
// "red", "#RRGGBB", "#RRGGBBAA"; nothing when it is none of these.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace tp
