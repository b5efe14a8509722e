#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Signal.hpp"

namespace tp {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (give the viewport a
// RectMask so that the content is clipped to it). Released, the content coasts
// and slows down; Clamped keeps the content's edges from leaving the viewport's.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // this object's rectangle when not set
    bool vertical = true;
    bool horizontal = false;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    // The share of the coasting speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units the content moves per mouse wheel notch.
    float scrollSensitivity = 24.0f;
    // Called with the normalized position whenever the content moved.
    Signal<Vec2> onValueChanged;

    // 0 shows the bottom of the content, 1 its top. Content no taller than the
    // viewport reads 0 and does not move.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

    // Scrolls, as far as the content allows, so that `target` (a rectangle inside the
    // content) sits in the middle of the viewport, as a player would scroll to reach
    // it. False when it was already wholly in view or is not inside the content.
    bool ScrollToShow(const RectTransform& target);

    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate(float deltaTime) override;

private:
    RectTransform* View() const;
    // Rectangles in the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move (viewport units) to obey the clamping.
    Vec2 ClampOffset() const;
    // Moves the content by a distance in viewport units.
    void MoveContent(Vec2 delta);
    float ContentScaleToView(int axis) const;
    bool LocalPoint(Vec2 screen, Vec2& local) const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(int axis, float value);
    void NotifyIfMoved();

    Vec2 _velocity;
    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _previousPosition;
    Vec2 _lastNotified{-1.0f, -1.0f};
};

}  // namespace tp
