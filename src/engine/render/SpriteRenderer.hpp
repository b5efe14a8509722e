#pragma once

#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {

// A picture of a world object (the descendant, the time machine), centred on the
// object's position and drawn through the main camera under the canvas.
class SpriteRenderer : public Component {
public:
    std::string sprite;  // resource path; empty draws a plain rectangle of the colour
    Color color = Color::White();
    // World units before the object's scale; (0, 0) takes the picture's natural
    // size at pixelsPerUnit picture units per world unit.
    Vec2 size;
    float pixelsPerUnit = 100.0f;
    bool flipX = false;
    bool flipY = false;
    // Higher draws later (over lower); equal orders keep the hierarchy order.
    int sortingOrder = 0;
};

}  // namespace tp
