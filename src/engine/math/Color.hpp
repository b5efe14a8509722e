/*
 * A plain colour value, opaque white by default, that can be built and compared at compile time.
 */
#pragma once

#include <cstdint>

namespace tp {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color FromHex(std::uint32_t hex, bool hasAlpha = false) {
        // Without alpha the digits move up a byte and alpha becomes 255: 0xFF8000 turns into
        // 0xFF8000FF, giving r 1, g 128/255, b 0, a 1.
        if (!hasAlpha) hex = (hex << 8) | 0xFFu;
        return {((hex >> 24) & 0xFF) / 255.0f, ((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f,
                (hex & 0xFF) / 255.0f};
    }
};

}  // namespace tp
