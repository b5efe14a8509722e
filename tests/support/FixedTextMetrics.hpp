#pragma once

#include <string_view>

#include "engine/render/RenderDevice.hpp"

namespace tp {

// Text metrics that need no font: every character is half an em wide, except
// characters from U+2E80 up (CJK, kana, full-width forms), which are one em wide.
// A line is 1.25 em high. It counts its measurements, so tests can see a cache work.
class FixedTextMetrics : public TextMetrics {
public:
    float MeasureWidth(std::string_view utf8, std::string_view font, float pixelSize) override;
    float LineHeight(std::string_view font, float pixelSize) override;

    // Code points of the text and their width in ems, without counting a measurement.
    static float WidthInEms(std::string_view utf8);

    int measureCalls = 0;
};

}  // namespace tp
