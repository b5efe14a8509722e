#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"

namespace tp {

// How an image is cut by its fill amount (a gauge, a radial timer).
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

// One thing to draw, already in window pixels (origin top left, y down), in
// painter's order. The engine's render pass builds these; a backend draws them.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Image,     // `sprite` stretched over `dest` (a plain `Rect` when sprite is empty)
        Rect,      // a solid rectangle
        TextLine,  // one line of text, its baseline box at `dest` (left, top; the width is
                   // the measured advance, the height the font's line height)
        ClipPush,  // later commands are clipped to `dest` (nested clips intersect)
        ClipPop,
    };
    Kind kind = Kind::Rect;
    Rect dest;                     // pixels
    Color color = Color::White();  // tint (image), fill (rect), text colour
    float rotationDegrees = 0.0f;  // clockwise on screen, about `pivot` (0..1 of dest)
    Vec2 pivot{0.5f, 0.5f};

    // Image
    std::string sprite;  // resource path, e.g. "Images/Items/Water"
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    int fillOrigin = 0;       // Horizontal: 0 left, 1 right; Radial360: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool flipX = false;
    bool flipY = false;  // mirrored top to bottom

    // TextLine
    std::string text;            // UTF-8, no line breaks, no markup
    std::string font;            // font name; empty is the default font
    float fontPixelSize = 0.0f;  // pixels, always whole (the size the text was measured at)

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor = Color::Black();
    void Clear() { commands.clear(); }
};

}  // namespace tp
