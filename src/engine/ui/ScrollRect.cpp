/*
 * Moves a content rectangle inside a viewport by drag, wheel, coasting or a normalized position.
 * Distances are measured in the viewport's local space, and MoveContent converts them into the
 * units of the content's anchored position. A drag records its starting points once and places the
 * content from them at each event; LateUpdate meanwhile estimates the speed from _previousPosition
 * and, after release, lets the content coast on it. Clamping works as a correction after a move:
 * ClampOffset measures the content where it now is and MoveContent applies the difference.
 * Listeners are told when the normalized position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {
namespace {

// Returns a reference so that loops can write either axis; 0 is x and anything else is y.
float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// The rectangle of `r` in the local space of its ancestor `top`, computed from the
// local positions and scales in between (so a view scaled to 0 while it appears
// still has a usable geometry).
Rect RectInAncestor(const RectTransform& r, const GameObject& top) {
    Rect rect = r.rect();
    // Starts with the rectangle's own transform and stops below `top`. An x range of -50..50 with
    // scale 2 and position 10 becomes -90..110. Rotation is not taken into account.
    for (const GameObject* o = &r.gameObject(); o != nullptr && o != &top; o = o->parent()) {
        if (const RectTransform* rt = o->GetComponent<RectTransform>()) rt->ApplyToTransform();
        const Transform& t = o->transform();
        float x0 = rect.xMin() * t.localScale.x + t.localPosition.x;
        float x1 = rect.xMax() * t.localScale.x + t.localPosition.x;
        float y0 = rect.yMin() * t.localScale.y + t.localPosition.y;
        float y1 = rect.yMax() * t.localScale.y + t.localPosition.y;
        // A negative scale swaps the edges, so they are put back in order here.
        rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    return rect;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    return viewport != nullptr ? viewport : gameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = View();
    return view != nullptr ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) return {};
    return RectInAncestor(*content, view->gameObject());
}

// Multiplies the scales strictly between content and viewport. The content's own scale is left out
// because its anchored position is in its parent's units. Content and the view must both exist.
float ScrollRect::ContentScaleToView(int axis) const {
    const RectTransform* view = View();
    float scale = 1.0f;
    for (const GameObject* o = content->gameObject().parent(); o != nullptr && o != &view->gameObject();
         o = o->parent())
        scale *= axis == 0 ? o->transform().localScale.x : o->transform().localScale.y;
    return scale;
}

// Stays zero for unrestricted movement and for an axis that is switched off. With a viewport of
// 0..100 and content at 20..320, the result is -20, which closes the gap at the lower edge.
// Content larger than the viewport can leave a gap on one side only, so one branch is enough.
Vec2 ScrollRect::ClampOffset() const {
    Vec2 offset;
    if (movementType != MovementType::Clamped) return offset;
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float& o = On(offset, axis);
        if (Size(c, axis) <= Size(view, axis)) {
            // Short content rests at the start: its left edge, or its top.
            o = axis == 0 ? Min(view, 0) - Min(c, 0) : Max(view, 1) - Max(c, 1);
        } else if (Min(c, axis) > Min(view, axis)) {
            o = Min(view, axis) - Min(c, axis);
        } else if (Max(c, axis) < Max(view, axis)) {
            o = Max(view, axis) - Max(c, axis);
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (content == nullptr) return;
    // Read through the getter so that an outside move of the transform is included;
    // SetAnchoredPosition would discard it.
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float scale = ContentScaleToView(axis);
        // Under a parent scale of 0.5, 30 viewport units become 60 content units. An axis scaled
        // to zero is skipped, as it would divide by zero.
        if (On(delta, axis) != 0.0f && scale != 0.0f) On(position, axis) += On(delta, axis) / scale;
    }
    content->SetAnchoredPosition(position);
}

bool ScrollRect::ScrollToShow(const RectTransform& target) {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) return false;
    bool inside = false;
    // The walk starts at the target itself, so the content also counts as being inside.
    for (const GameObject* o = &target.gameObject(); o != nullptr; o = o->parent())
        if (o == &content->gameObject()) inside = true;
    if (!inside) return false;
    // Layout has to run before measuring, or the target's rectangle could still be the one from
    // before the latest change.
    ApplyLayoutGroups(content->gameObject());
    const Rect viewRect = ViewBounds();
    const Rect wanted = RectInAncestor(target, view->gameObject());
    const bool inView = wanted.xMin() >= viewRect.xMin() && wanted.xMax() <= viewRect.xMax() &&
                        wanted.yMin() >= viewRect.yMin() && wanted.yMax() <= viewRect.yMax();
    if (inView) return false;
    Vec2 delta;
    if (horizontal) delta.x = viewRect.Center().x - wanted.Center().x;
    if (vertical) delta.y = viewRect.Center().y - wanted.Center().y;
    StopMovement();
    MoveContent(delta);
    // No further than the content's ends, whatever the movement type.
    if (horizontal) SetNormalizedOnAxis(0, NormalizedOnAxis(0));
    // Writing back the value just read is not idle, because the setter clamps it: centring a
    // target near the top may read 1.2, and storing that as 1 pulls the content back to its end.
    if (vertical) SetNormalizedOnAxis(1, NormalizedOnAxis(1));
    _previousPosition = content->anchoredPosition();
    NotifyIfMoved();
    return true;
}

// With a viewport of 0..100 and content at -150..150, the range is 200 and the result 0.75. The
// value is not clamped, so content past its ends reads below 0 or above 1.
float ScrollRect::NormalizedOnAxis(int axis) {
    if (content == nullptr || View() == nullptr) return 0.0f;
    ApplyLayoutGroups(content->gameObject());
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    const float range = Size(c, axis) - Size(view, axis);
    // Nothing to scroll, and no range to divide by: only the order of the two lower edges decides
    // between 0 and 1.
    if (range <= 0.0f) return Min(view, axis) > Min(c, axis) ? 1.0f : 0.0f;
    return (Min(view, axis) - Min(c, axis)) / range;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    if (content == nullptr || View() == nullptr) return;
    // The content may have been filled this frame: lay it out before measuring it.
    ApplyLayoutGroups(content->gameObject());
    value = std::clamp(value, 0.0f, 1.0f);
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    const float range = Size(c, axis) - Size(view, axis);
    if (range <= 0.0f) return;
    // Inverse of NormalizedOnAxis: with the viewport at 0..100 and content at -150..150, a value
    // of 0.25 wants the lower edge at -50, so the content moves by 100.
    const float wantedMin = Min(view, axis) - value * range;
    Vec2 delta;
    On(delta, axis) = wantedMin - Min(c, axis);
    MoveContent(delta);
    // Keeps LateUpdate from taking this jump for drag speed.
    _previousPosition = content->anchoredPosition();
    NotifyIfMoved();
}

float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(1, value);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(0, value);
}

// Converts window pixels to the viewport's local space. On failure `local` is left untouched, and
// callers give up on the event.
bool ScrollRect::LocalPoint(Vec2 screen, Vec2& local) const {
    const RectTransform* view = View();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (view == nullptr || canvas == nullptr) return false;
    view->GetWorldCorners();  // brings the chain's positions up to date
    const Vec2 point = canvas->ScreenToCanvas(screen);
    const Vec3 scale = view->transform().lossyScale();
    // A viewport scaled to zero has no inverse transform.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    local = view->transform().InverseTransformPoint(Vec3(point)).XY();
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (content == nullptr || !IsActiveAndEnabled()) return;
    // From where the finger went down, so the content stays under it.
    if (!LocalPoint(data.pressPosition, _pointerStart)) return;
    _contentStart = content->anchoredPosition();
    // Set only after both starting points are known, since OnDrag relies on them.
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || content == nullptr) return;
    Vec2 local;
    if (!LocalPoint(data.position, local)) return;
    Vec2 delta = local - _pointerStart;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // From where the content was when the drag began, by the whole way the pointer went.
    Vec2 target = _contentStart;
    // Working from the start rather than from the last event means clamping does not shift the
    // grip: a pointer that went 50 units past an end must come back those 50 before the content
    // moves again.
    for (int axis = 0; axis < 2; ++axis) {
        const float scale = ContentScaleToView(axis);
        if (scale != 0.0f) On(target, axis) += On(delta, axis) / scale;
    }
    content->SetAnchoredPosition(target);
    // Has to follow the move above, because ClampOffset measures the content's present position.
    MoveContent(ClampOffset());
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept on purpose, since LateUpdate coasts on it from here.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // During a drag the wheel is ignored; the next OnDrag would overwrite its effect anyway, as it
    // places the content from the drag's start.
    if (content == nullptr || !IsActiveAndEnabled() || _dragging) return;
    // Rolling up shows what is above: the content moves down.
    Vec2 delta{horizontal ? data.scrollDelta.x * scrollSensitivity : 0.0f,
               vertical ? -data.scrollDelta.y * scrollSensitivity : 0.0f};
    _velocity = {};
    MoveContent(delta);
    MoveContent(ClampOffset());
    _previousPosition = content->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::LateUpdate(float deltaTime) {
    if (content == nullptr || View() == nullptr) return;
    const Vec2 position = content->anchoredPosition();
    if (_dragging && deltaTime > 0.0f) {
        const Vec2 frameVelocity = (position - _previousPosition) / deltaTime;
        // Blends in part of each frame's speed so that one uneven frame does not decide the
        // coasting. A frame of 0.02 s gives a weight of 0.2, so from rest a speed of 500 counts as
        // 100; from 0.1 s upwards the newest speed replaces the old one.
        const float t = std::min(1.0f, deltaTime * 10.0f);
        _velocity = _velocity + (frameVelocity - _velocity) * t;
    } else if (!_dragging) {
        if (inertia && deltaTime > 0.0f && (_velocity.x != 0.0f || _velocity.y != 0.0f)) {
            // The power makes the slowdown independent of frame rate: two steps of half a second
            // multiply to the same factor as one full second.
            _velocity = _velocity * std::pow(decelerationRate, deltaTime);
            // Exponential decay does not reach zero by itself, so speeds below one unit per second
            // are cut off.
            if (std::abs(_velocity.x) < 1.0f) _velocity.x = 0.0f;
            if (std::abs(_velocity.y) < 1.0f) _velocity.y = 0.0f;
            Vec2 next = content->anchoredPosition() + _velocity * deltaTime;
            content->SetAnchoredPosition(next);
        } else if (!inertia) {
            _velocity = {};
        }
        // Runs without any velocity too, so content is also brought back into place after it or
        // the viewport changes size.
        const Vec2 offset = ClampOffset();
        // Reaching an end stops the coasting on that axis only; the other one goes on.
        if (offset.x != 0.0f) _velocity.x = 0.0f;
        if (offset.y != 0.0f) _velocity.y = 0.0f;
        MoveContent(offset);
    }
    // Taken after clamping, so the next frame's drag speed is measured from where the content
    // really ended up.
    _previousPosition = content->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    // Without listeners this also saves the layout pass that reading the normalized position
    // triggers.
    if (onValueChanged.ListenerCount() == 0) return;
    const Vec2 now = normalizedPosition();
    if (now == _lastNotified) return;
    // Stored before the call, so a listener that moves the content and gets back here is compared
    // with the value it was just told.
    _lastNotified = now;
    onValueChanged.Invoke(now);
}

}  // namespace tp
