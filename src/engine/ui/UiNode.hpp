#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

// Where one element of a canvas tree is, worked out from its parent's node while
// walking the tree from the canvas down (each element once, no walks back up).
// The walk also brings each RectTransform's transform up to date.
struct UiNode {
    Rect localRect;      // relative to the pivot, in the element's own units
    Vec2 worldPosition;  // the pivot, in canvas units
    Vec2 worldScale{1.0f, 1.0f};

    Rect WorldRect() const {
        const float x0 = worldPosition.x + localRect.xMin() * worldScale.x;
        const float x1 = worldPosition.x + localRect.xMax() * worldScale.x;
        const float y0 = worldPosition.y + localRect.yMin() * worldScale.y;
        const float y1 = worldPosition.y + localRect.yMax() * worldScale.y;
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }

    // The node of the canvas object itself (a root object).
    static UiNode Root(const GameObject& object, const RectTransform* rt) {
        if (rt != nullptr) rt->ApplyToTransformGiven(Rect{});
        const Transform& t = object.transform();
        return {rt != nullptr ? rt->RectGiven(Rect{}) : Rect{}, t.localPosition.XY(), t.localScale.XY()};
    }

    UiNode Child(const GameObject& child, const RectTransform* rt) const {
        if (rt != nullptr) rt->ApplyToTransformGiven(localRect);
        const Transform& t = child.transform();
        UiNode node;
        node.localRect = rt != nullptr ? rt->RectGiven(localRect) : Rect{};
        node.worldPosition = {worldPosition.x + t.localPosition.x * worldScale.x,
                              worldPosition.y + t.localPosition.y * worldScale.y};
        node.worldScale = {worldScale.x * t.localScale.x, worldScale.y * t.localScale.y};
        return node;
    }
};

inline Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace tp
