#pragma once

#include <vector>

#include "engine/math/Vector.hpp"

namespace tp {

// The platform's touch phases; the values are the platform's own.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Screen positions are window pixels with the origin at the bottom left, y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Space, Enter, Escape, F11 };

// Everything the frame knows about input, filled by the backend (or a script)
// before the frame runs.
struct InputSnapshot {
    std::vector<Touch> touches;
    Vec2 mousePosition;
    bool mouseDown = false;  // primary button pressed in this frame
    bool mouseHeld = false;  // primary button down (also in the frame of the press)
    bool mouseUp = false;    // primary button released in this frame
    bool escapePressed = false;
    // The press or release of this frame was made by Space or Enter (a keyboard tap)
    // rather than by the pointer. The backend sets it together with the mouse flags, so
    // the game's tap checks see a tap; the UI event system ignores that press and that
    // release, so a key never clicks a button under wherever the mouse was left.
    bool keyTap = false;
    // Mouse wheel movement of this frame in notches; y > 0 rolls away from the user (scrolls up).
    Vec2 scrollDelta;

    // Starts a new frame: clears the one-frame flags, keeps what is held.
    void BeginFrame() {
        mouseDown = false;
        mouseUp = false;
        escapePressed = false;
        keyTap = false;
        scrollDelta = {};
        touches.clear();
    }
};

}  // namespace tp
