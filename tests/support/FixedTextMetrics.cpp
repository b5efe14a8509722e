/*
 * Derives text sizes from UTF-8 code points alone, so the named font never changes a result.
 */
#include "support/FixedTextMetrics.hpp"

namespace tp {

float FixedTextMetrics::WidthInEms(std::string_view utf8) {
    float ems = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = b;
        size_t length = 1;
        // A stray continuation byte matches no branch and counts as one character.
        if (b >= 0xF0)
            length = 4, c = b & 0x07;
        else if (b >= 0xE0)
            length = 3, c = b & 0x0F;
        else if (b >= 0xC0)
            length = 2, c = b & 0x1F;
        // The bound keeps a sequence cut off at the end from reading past the text.
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Bytes E3 81 82 decode to U+3042, one em.
        ems += c >= 0x2E80 ? 1.0f : 0.5f;
        i += length;
    }
    return ems;
}

float FixedTextMetrics::MeasureWidth(std::string_view utf8, std::string_view, float pixelSize) {
    ++measureCalls;
    return WidthInEms(utf8) * pixelSize;
}

float FixedTextMetrics::LineHeight(std::string_view, float pixelSize) {
    return 1.25f * pixelSize;
}

}  // namespace tp
