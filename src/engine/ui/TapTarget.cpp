#include "engine/ui/TapTarget.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiNode.hpp"
#include "engine/ui/UiParts.hpp"

namespace tp {
namespace {

bool Walkable(const GameObject& object) {
    return object.activeSelf() && !object.IsDestroyPending();
}

// What the objects above an element pass down to it.
struct Inherited {
    bool takesTaps = true;  // no group above is inert or lets the pointer through
    Rect visible;           // the screen, cut by the masks above; canvas units
};

// The next level down: this object's own group and mask applied.
bool Descend(const UiParts& parts, const UiNode& node, Inherited& state) {
    if (parts.group != nullptr) {
        if (parts.group->alpha <= 0.0f) return false;  // nothing below can show
        if (!parts.group->interactable || !parts.group->blocksRaycasts) state.takesTaps = false;
    }
    if (parts.mask) state.visible = IntersectRects(state.visible, node.WorldRect());
    return state.visible.width > 0.0f && state.visible.height > 0.0f;
}

// What takes the tap on an object: the object whose rectangle shows where, and
// whether the tap must reach the object itself (a button is pressed through the
// pointer, so nothing may cover it; a marked view reads the tap wherever it lands).
struct TapTaker {
    const GameObject* area = nullptr;
    bool mustReach = false;
};

TapTaker TapTakerOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* target = dynamic_cast<const TapTarget*>(c.get()))
            return {target->area != nullptr ? &target->area->gameObject() : &object, false};
        if (const auto* selectable = dynamic_cast<const Selectable*>(c.get());
            selectable != nullptr && selectable->interactable)
            return {&object, true};
    }
    return {};
}

bool IsSelfOrAncestor(const GameObject& object, const GameObject* below) {
    for (const GameObject* o = below; o != nullptr; o = o->parent())
        if (o == &object) return true;
    return false;
}

// The node of `area` from the node of `object`, its ancestor (or itself).
std::optional<UiNode> NodeBelow(const GameObject& object, const UiNode& node, const GameObject& area) {
    std::vector<const GameObject*> path;
    for (const GameObject* o = &area; o != &object; o = o->parent()) {
        if (o == nullptr || !Walkable(*o)) return std::nullopt;
        path.push_back(o);
    }
    UiNode at = node;
    for (auto it = path.rbegin(); it != path.rend(); ++it) at = at.Child(**it, FastRectTransform(**it));
    return at;
}

// The point to tap on the object when it takes a tap now (its own group and mask
// already in `state`).
std::optional<Vec2> PointOn(const GameObject& object, const UiNode& node, const Inherited& state,
                            const Canvas& canvas) {
    if (!state.takesTaps) return std::nullopt;
    const TapTaker taker = TapTakerOf(object);
    if (taker.area == nullptr) return std::nullopt;
    const std::optional<UiNode> area = NodeBelow(object, node, *taker.area);
    if (!area) return std::nullopt;
    const Rect shown = IntersectRects(area->WorldRect(), state.visible);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return std::nullopt;
    const Vec2 centre = shown.Center();
    if (taker.mustReach &&
        !IsSelfOrAncestor(object, RaycastUi(object.scene(), canvas.CanvasToScreen(centre))))
        return std::nullopt;
    return Vec2{centre.x, canvas.referenceSize.y - centre.y};
}

// The window in canvas units: what the canvas draws may reach into the bars.
Rect ScreenInCanvas(const Canvas& canvas) {
    const Vec2 a = canvas.ScreenToCanvas({0.0f, 0.0f});
    const Vec2 b = canvas.ScreenToCanvas(canvas.WindowPixelSize());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

struct FindWalk {
    std::string_view name;
    const Canvas& canvas;
    std::optional<Vec2> found;

    void Visit(const GameObject& object, const UiNode& node, Inherited state) {
        const UiParts parts = GetUiParts(object);
        if (!Descend(parts, node, state)) return;
        if (object.name() == name || object.tag() == name)
            if (auto point = PointOn(object, node, state, canvas)) found = point;  // later is on top
        for (const auto& child : object.children()) {
            if (!Walkable(*child)) continue;
            Visit(*child, node.Child(*child, FastRectTransform(*child)), state);
        }
    }
};

}  // namespace

std::optional<Vec2> FindTapPoint(const Scene& scene, std::string_view name) {
    const auto canvases = CanvasesInDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        canvas.UpdateLayout();
        const GameObject& root = canvas.gameObject();
        FindWalk walk{name, canvas, std::nullopt};
        walk.Visit(root, UiNode::Root(root, &canvas.rectTransform()),
                   Inherited{true, ScreenInCanvas(canvas)});
        if (walk.found) return walk.found;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPointOf(const GameObject& object) {
    std::vector<const GameObject*> path;  // from the object up to its root
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (!Walkable(*o)) return std::nullopt;
        path.push_back(o);
    }
    const GameObject& root = *path.back();
    Canvas* canvas = root.GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->enabled()) return std::nullopt;
    canvas->UpdateLayout();
    UiNode node = UiNode::Root(root, &canvas->rectTransform());
    Inherited state{true, ScreenInCanvas(*canvas)};
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (it != path.rbegin()) node = node.Child(**it, FastRectTransform(**it));
        if (!Descend(GetUiParts(**it), node, state)) return std::nullopt;
    }
    return PointOn(object, node, state, *canvas);
}

}  // namespace tp
