/*
 * Reduces a frame's input to a single pointer and reports its phase, position and movement, in
 * pixels or in world units. A finger takes precedence over the mouse, and just the first touch is
 * read. The remembered positions are static, so all callers share them: reading a position or a
 * world movement changes what the next movement is measured from.
 */
#include "game/core/AppUtil.hpp"

#include "engine/input/Input.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/Camera.hpp"

TouchInfo AppUtil::GetTouch(const tp::InputSnapshot& input) {
    // The phase is carried over by number, so the engine's touch phases must be numbered as
    // TouchInfo is, from Began = 0 to Canceled = 4.
    if (!input.touches.empty()) return static_cast<TouchInfo>(static_cast<int>(input.touches.front().phase));
    // Pressed is tested before held, so a frame with both set reads as Began.
    if (input.mouseDown) return TouchInfo::Began;
    if (input.mouseHeld) return TouchInfo::Moved;
    if (input.mouseUp) return TouchInfo::Ended;
    return TouchInfo::None;
}

tp::Vec3 AppUtil::GetTouchPosition(const tp::InputSnapshot& input) {
    if (!input.touches.empty()) {
        TouchPosition.x = input.touches.front().position.x;
        TouchPosition.y = input.touches.front().position.y;
        return TouchPosition;
    }
    if (GetTouch(input) == TouchInfo::None) return {};
    PreviousPosition = tp::Vec3(input.mousePosition);
    return PreviousPosition;
}

tp::Vec3 AppUtil::GetDeltaPosition_Screen(const tp::InputSnapshot& input) {
    if (!input.touches.empty()) {
        PreviousPosition.x = input.touches.front().deltaPosition.x;
        PreviousPosition.y = input.touches.front().deltaPosition.y;
        return PreviousPosition;
    }
    if (GetTouch(input) == TouchInfo::None) return {};
    const tp::Vec3 mouse(input.mousePosition);
    // A remembered position of exactly zero means none yet: the first delta is zero.
    if (PreviousScreenPosition.SqrMagnitude() < 9.99999944e-11f) PreviousScreenPosition = mouse;
    const tp::Vec3 delta = mouse - PreviousScreenPosition;
    PreviousScreenPosition = mouse;
    return delta;
}

tp::Vec3 AppUtil::GetDeltaPosition_World(const tp::InputSnapshot& input, const tp::Camera& camera) {
    if (!input.touches.empty()) {
        const tp::Vec2 touch = input.touches.front().position;
        const tp::Vec3 a = camera.ScreenToWorldPoint(tp::Vec3(touch.x, touch.y, 0.0f));
        // The old position has to be converted before GetTouchPosition overwrites it; in the other
        // order b would equal a and the movement would be zero.
        const tp::Vec3 b = camera.ScreenToWorldPoint(TouchPosition);
        GetTouchPosition(input);
        return a - b;
    }
    if (GetTouch(input) == TouchInfo::None) return {};
    const tp::Vec3 mouse(input.mousePosition);
    const tp::Vec3 a = camera.ScreenToWorldPoint(mouse);
    const tp::Vec3 b = camera.ScreenToWorldPoint(PreviousPosition);
    // GetTouchPosition stores the mouse here too, so calling it earlier with the same snapshot
    // leaves no movement to report.
    PreviousPosition = mouse;
    return a - b;
}

tp::Vec3 AppUtil::GetTouchWorldPosition(const tp::InputSnapshot& input, const tp::Camera& camera) {
    return camera.ScreenToWorldPoint(GetTouchPosition(input));
}

tp::Vec3 AppUtil::GetTouchWorldPosition(const tp::InputSnapshot& input, const tp::Camera& camera,
                                        float targetZ) {
    const tp::Vec3 touch = GetTouchPosition(input);
    // The third value is the distance from the camera, not a world depth: a camera at z = -10 and
    // a target plane at 0 give 10.
    return camera.ScreenToWorldPoint(tp::Vec3(touch.x, touch.y, targetZ - camera.transform().position().z));
}

void AppUtil::ResetPositions() {
    TouchPosition = {};
    PreviousPosition = {};
    PreviousScreenPosition = {};
}
