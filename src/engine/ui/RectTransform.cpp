/*
 * Turns anchors, pivot, size delta and anchored position into the local position of a Transform,
 * and reads outside moves of that Transform back in. Rectangles are computed on demand from the
 * parent's rectangle, a recursion that ends at an object whose parent carries no RectTransform.
 * Setters that change size, anchors or pivot store the value and then re-apply the whole subtree,
 * while a change of anchored position re-applies only the element itself. _applied and _hasApplied
 * remember the last position written, so the difference to the current one is what other code
 * added.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/ui/UiParts.hpp"

namespace tp {

// Adds a pending outside move without storing it. With 3 stored, 10 last applied and the transform
// now at 15, x reads 8. Before the first apply there is nothing to compare with, so the stored
// value stands alone.
Vec2 RectTransform::anchoredPosition() const {
    const Vec3& lp = transform().localPosition;
    if (!_hasApplied) return _anchoredPosition;
    return _anchoredPosition + Vec2(lp.x - _applied.x, lp.y - _applied.y);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAnchors(value, _anchorMax);
}
void RectTransform::SetAnchorMax(Vec2 value) {
    SetAnchors(_anchorMin, value);
}

// Advances _applied together with the stored position, so a second call finds no difference and a
// move is not counted twice.
void RectTransform::Adopt() const {
    if (!_hasApplied) return;
    const Vec3& lp = transform().localPosition;
    _anchoredPosition += Vec2(lp.x - _applied.x, lp.y - _applied.y);
    _applied = {lp.x, lp.y};
}

// Leaves the anchored position and size delta as they are, so the element moves and resizes with
// its new anchors.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == _pivot) return;
    Adopt();
    _pivot = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    _anchoredPosition = value;
    _hasApplied = false;  // the new value wins over an earlier outside write
    // Only this element moves; its children's local positions do not depend on it.
    ApplyToTransform();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // An unchanged value skips the subtree walk; an outside move then stays pending until the next
    // apply.
    if (value == _sizeDelta) return;
    Adopt();
    _sizeDelta = value;
    Changed();
}

// Solves the size formula for the delta: anchors 0 to 1 in a parent 400 wide and a wanted size of
// 300 give -100. Only the delta is stored, so a stretched element changes size again when its
// parent does.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    Vec2 delta = _sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - (_anchorMax.x - _anchorMin.x) * parent.width;
    else
        delta.y = size - (_anchorMax.y - _anchorMin.y) * parent.height;
    SetSizeDelta(delta);
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    return {p.x - _sizeDelta.x * _pivot.x, p.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + _sizeDelta.x * (1.0f - _pivot.x), p.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

// Inverse of offsetMin and offsetMax: edges -40 and 60 with pivot 0.5 give size delta 100 and
// anchored position 10.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = {min.x + _sizeDelta.x * _pivot.x, min.y + _sizeDelta.y * _pivot.y};
    _hasApplied = false;  // the new anchored position wins over the transform
    Changed();
}

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? FastRectTransform(*parent) : nullptr;
}

// Without a parent rectangle the result is empty, so the anchor terms vanish and the size equals
// the size delta.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : Rect{};
}

Vec2 RectTransform::SizeGiven(const Rect& parentRect) const {
    return {(_anchorMax.x - _anchorMin.x) * parentRect.width + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * parentRect.height + _sizeDelta.y};
}

Rect RectTransform::RectGiven(const Rect& parentRect) const {
    const Vec2 s = SizeGiven(parentRect);
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

// With a parent from -200 to 200, anchors 0.25 and 0.75 lie at -100 and 100; a pivot of 1 picks
// 100.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const float minX = parentRect.x + _anchorMin.x * parentRect.width;
    const float maxX = parentRect.x + _anchorMax.x * parentRect.width;
    const float minY = parentRect.y + _anchorMin.y * parentRect.height;
    const float maxY = parentRect.y + _anchorMax.y * parentRect.height;
    return {minX + (maxX - minX) * _pivot.x, minY + (maxY - minY) * _pivot.y};
}

Vec2 RectTransform::LocalPositionGiven(const Rect& parentRect) const {
    return AnchorReference(parentRect) + anchoredPosition();
}

Rect RectTransform::rect() const {
    return RectGiven(ParentRect());
}

Rect RectTransform::RectInParent() const {
    const Rect parent = ParentRect();
    const Rect own = RectGiven(parent);
    const Vec2 at = LocalPositionGiven(parent);
    return {at.x + own.x, at.y + own.y, own.width, own.height};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3{r.xMin(), r.yMin()}, Vec3{r.xMin(), r.yMax()}, Vec3{r.xMax(), r.yMax()},
            Vec3{r.xMax(), r.yMin()}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // The world position walks up the parents, so bring the whole chain up to date.
    std::vector<const RectTransform*> chain;
    // The chain ends at the first parent without a RectTransform; transforms above that are used
    // as they stand.
    for (const RectTransform* r = this; r != nullptr; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyToTransform();
    std::array<Vec3, 4> corners = GetLocalCorners();
    for (Vec3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    // Opposite corners are enough here, and min and max keep the size from going negative when a
    // negative scale swaps them.
    const float x0 = std::min(c[0].x, c[2].x);
    const float x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y);
    const float y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::ApplyToTransformGiven(const Rect& parentRect) const {
    // Must come before the write below, which would otherwise erase an outside move. The z
    // coordinate is left alone.
    Adopt();
    Vec3& lp = transform().localPosition;
    const Vec2 p = AnchorReference(parentRect) + _anchoredPosition;
    lp.x = p.x;
    lp.y = p.y;
    _applied = p;
    _hasApplied = true;
}

void RectTransform::ApplyToTransform() const {
    ApplyToTransformGiven(ParentRect());
}

void RectTransform::ApplyTree() const {
    ApplyToTransform();
    const Rect own = rect();
    struct Item {
        const GameObject* object;
        Rect parentRect;
    };
    // An explicit stack replaces recursion, and each item carries its parent's rectangle, so no
    // element has to walk up the tree again.
    std::vector<Item> work;
    for (const auto& child : gameObject().children()) work.push_back({child.get(), own});
    while (!work.empty()) {
        Item item = work.back();
        work.pop_back();
        // An object without a RectTransform hands an empty rectangle to its children, the same
        // answer ParentRect gives them.
        Rect next{};
        if (const RectTransform* r = FastRectTransform(*item.object)) {
            r->ApplyToTransformGiven(item.parentRect);
            next = r->RectGiven(item.parentRect);
        }
        for (const auto& child : item.object->children()) work.push_back({child.get(), next});
    }
}

void RectTransform::Changed() {
    // Size, anchors or pivot moved: the children's local positions follow the rectangle.
    ApplyTree();
}

RectTransform& CreateUIObject(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    return object.AddComponent<RectTransform>();
}

}  // namespace tp
