#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {

class GameObject;
class RectTransform;
class Scene;

// Marks a view that takes a tap anywhere on it rather than through a button: a
// prompt that waits for a tap, a speech bubble that turns its page. Scripts and
// tests find such views, and buttons and toggles, by their object's name or tag.
// A view that ignores taps for a while disables its marker meanwhile.
class TapTarget : public Component {
public:
    // The rectangle that shows where to tap; the object's own when not set. Must be
    // the object itself or one of its descendants.
    RectTransform* area = nullptr;
};

// Where to tap the topmost element (last drawn) whose object's name or tag is
// `name` and that takes a tap now: an enabled, interactable Selectable (a button,
// a toggle, a cell) or an enabled TapTarget, active in the hierarchy, under no
// CanvasGroup that is fully transparent, not interactable or lets the pointer
// through, and with part of its rectangle on the screen (inside any masks above
// it). The point is the centre of that visible part, in canvas units with the
// origin at the top left, y down (as scripts write them); a Selectable must be
// what a press there reaches (nothing drawn over it takes the press). Empty when
// there is none.
std::optional<Vec2> FindTapPoint(const Scene& scene, std::string_view name);

// The same test and point for one object, whatever its name.
std::optional<Vec2> TapPointOf(const GameObject& object);

}  // namespace tp
