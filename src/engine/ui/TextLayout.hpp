#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

namespace tp {

class TextMetrics;

// A piece of one line in one colour. Pixels, x from the line's left edge.
struct TextRun {
    std::string text;
    bool hasColor = false;  // false: the text's own colour
    Color color;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::string text;  // the whole line, without markup
    std::vector<TextRun> runs;
    float width = 0.0f;  // pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;  // pixels from one baseline to the next at line spacing 1
    float maxWidth = 0.0f;    // the widest line, pixels
};

struct TextLayoutSettings {
    std::string_view font;
    float pixelSize = 0.0f;
    float wrapWidth = 0.0f;  // pixels; 0 or less: lines break only at line feeds
    bool richText = true;
};

// Breaks the text into lines: at line feeds, and where a line would grow wider than
// wrapWidth at the last place allowed before it: after spaces, and before or after a
// CJK character, but never before closing punctuation (、。」』）！？ …) or small
// kana, nor after opening punctuation (「『（ …). A word wider than a whole line is cut
// between characters; closing punctuation at such a cut hangs past the edge rather
// than start the next line. Spaces at a break are dropped. Widths come from the metrics at
// the given pixel size.
TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings, TextMetrics& metrics);

// Character classes of the line breaking rules (Unicode code points).
bool IsCjkCharacter(char32_t c);
bool IsNoLineStart(char32_t c);
bool IsNoLineEnd(char32_t c);

}  // namespace tp
