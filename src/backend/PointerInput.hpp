#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/input/Input.hpp"
#include "engine/math/Vector.hpp"

namespace tp {

// Marks a keyboard tap for the engine when its snapshot has the flag, so the
// UI does not click whatever lies under the resting mouse; without the flag a
// key tap is an ordinary press and release.
template <class Snapshot>
void MarkKeyTap(Snapshot& input) {
    if constexpr (requires { input.keyTap = true; }) input.keyTap = true;
}

// Adds the frame's mouse wheel movement (notches, y > 0 away from the user) to
// a snapshot that carries it.
template <class Snapshot>
void AddScroll(Snapshot& input, Vec2 notches) {
    if constexpr (requires { input.scrollDelta += notches; }) input.scrollDelta += notches;
}

// One input event of the window, already in window pixels (origin top left, y down).
struct PointerEvent {
    enum class Kind : std::uint8_t {
        MouseDown,  // primary button
        MouseUp,
        MouseMove,
        FingerDown,
        FingerUp,
        FingerMove,
        KeyTap,  // Space or Enter: a press and release at the pointer
        Escape,
        Wheel,  // `position` holds the movement in notches, y > 0 away from the user
    };
    Kind kind = Kind::MouseMove;
    Vec2 position;
    std::int64_t finger = 0;  // the system's finger id (touch events)
};

// Turns the window's events into the frame's input snapshot. Mouse and touch
// are one pointer; each finger is also reported as a Touch with its phase.
// A frame never sees a press and its release together (a game checking "pressed
// in this frame" first would lose the release): an event that would collide
// with one already in this frame waits, with all after it, for the next frame.
class PointerInput {
public:
    void Queue(const PointerEvent& event) { _pending.push_back(event); }
    // Starts the frame's input (BeginFrame) and fills it; `pixelHeight` turns
    // positions to the snapshot's origin at the bottom left, y up.
    void BuildFrame(InputSnapshot& input, float pixelHeight);
    bool HasPending() const { return !_pending.empty(); }
    // The wheel movement of the last built frame, in notches.
    Vec2 FrameScroll() const { return _scroll; }

private:
    struct Finger {
        int id = 0;
        Vec2 position;       // top-left origin
        Vec2 framePosition;  // where it was at the end of the previous frame
        TouchPhase phase = TouchPhase::Began;
        bool touchedThisFrame = false;
    };
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const PointerEvent& event, InputSnapshot& input);
    int FreeFingerId() const;

    std::deque<PointerEvent> _pending;
    std::map<std::int64_t, Finger> _fingers;
    Vec2 _mouse;  // top-left origin
    Vec2 _scroll;
    bool _held = false;
    bool _keyTapRelease = false;  // a key tap's release is due
};

}  // namespace tp
