#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.hpp"
#include "engine/render/DrawList.hpp"

namespace tp {

// Text measurement, implemented by the backend with the real font (and by fixed
// metrics in tests). All sizes in pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of a single line of text.
    virtual float MeasureWidth(std::string_view utf8, std::string_view font, float pixelSize) = 0;
    // Distance from one baseline to the next at line spacing 1.
    virtual float LineHeight(std::string_view font, float pixelSize) = 0;
};

// What the engine needs from the screen: its size in pixels, the pictures'
// natural sizes, and a place to send each frame.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Drawable size in pixels (HiDPI: larger than the window's size in points).
    virtual Vec2 PixelSize() const = 0;
    // Natural size of a picture in its own units (SVG viewBox or PNG pixels); nothing when missing.
    virtual std::optional<Vec2> SpriteSize(std::string_view path) = 0;
    virtual TextMetrics& Text() = 0;
    // Draws the list and shows it.
    virtual void Present(const DrawList& list) = 0;
    // Writes the last presented frame as a PNG file.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace tp
