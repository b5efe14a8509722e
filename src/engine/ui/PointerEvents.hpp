#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Object.hpp"

namespace tp {

class GameObject;

// What the event system tells a handler about the pointer. Positions are window
// pixels, origin bottom left, y up.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                        // movement since the previous frame
    Vec2 scrollDelta;                  // mouse wheel notches of this frame (see InputSnapshot)
    Weak<GameObject> pointerPress;     // the object that received the press (click target)
    Weak<GameObject> rawPointerPress;  // the graphic the press hit
    Weak<GameObject> pointerDrag;      // the object that receives the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

// Handlers are found by walking up from the graphic under the pointer to the first
// object that has a component implementing the interface.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A release over the same object that took the press, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told at the press, before any drag starts (a scroll view stops coasting).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel over the object (or a child of it).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace tp
