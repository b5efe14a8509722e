#pragma once

#include <algorithm>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"

namespace tp {

// The canvas's reference size: portrait, in canvas units.
inline constexpr Vec2 kCanvasReferenceSize{360.0f, 640.0f};

// Where the canvas lands in the window: scaled uniformly to fit, centred, with
// bars on the two sides that are too long (letterbox or pillarbox).
struct CanvasViewport {
    Rect pixels;         // the canvas area in window pixels (origin top left, y down)
    float scale = 1.0f;  // pixels per canvas unit

    // Canvas coordinates here have their origin at the top left, y down, in units.
    Vec2 CanvasToPixel(Vec2 canvas) const {
        return {pixels.x + canvas.x * scale, pixels.y + canvas.y * scale};
    }
    Vec2 PixelToCanvas(Vec2 pixel) const {
        return {(pixel.x - pixels.x) / scale, (pixel.y - pixels.y) / scale};
    }
};

inline CanvasViewport ComputeViewport(Vec2 pixelSize, Vec2 reference = kCanvasReferenceSize) {
    CanvasViewport v;
    if (pixelSize.x <= 0 || pixelSize.y <= 0) return v;
    v.scale = std::min(pixelSize.x / reference.x, pixelSize.y / reference.y);
    const float w = reference.x * v.scale;
    const float h = reference.y * v.scale;
    v.pixels = {(pixelSize.x - w) * 0.5f, (pixelSize.y - h) * 0.5f, w, h};
    return v;
}

}  // namespace tp
