#pragma once

#include "engine/math/Color.hpp"
#include "engine/object/Component.hpp"

namespace tp {

class RectTransform;

inline Color MultiplyColor(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Something the canvas draws in its RectTransform's rectangle: an image or a text.
// A disabled graphic is neither drawn nor hit by the pointer.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer can hit it (and through it the buttons above it in the tree).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // A tint multiplied into the colour when drawn; buttons use it for their pressed
    // and disabled looks, so their own colour stays what the game set.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

private:
    Color _tint = Color::White();
};

}  // namespace tp
