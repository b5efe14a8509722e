#pragma once

#include "engine/math/Vector.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class Camera;
struct InputSnapshot;
}  // namespace tp

// The state of the primary touch, falling back to the primary mouse button when
// no finger is down. Reads the frame's input snapshot; remembers the last
// positions it read between calls.
class AppUtil {
public:
    // Last mouse position used for a screen delta.
    static inline tp::Vec3 PreviousScreenPosition{};

    // The first touch's phase; else the mouse: pressed this frame Began, held Moved
    // (never Stationary), released this frame Ended, otherwise None.
    static TouchInfo GetTouch(const tp::InputSnapshot& input);
    // The touch (or mouse) position in window pixels; (0, 0, 0) when nothing touches.
    static tp::Vec3 GetTouchPosition(const tp::InputSnapshot& input);
    // The screen movement of the touch since the previous frame, or of the mouse
    // since the last call; (0, 0, 0) when nothing touches.
    static tp::Vec3 GetDeltaPosition_Screen(const tp::InputSnapshot& input);
    // The world movement of the touch since the touch position was last read, or of
    // the mouse since its position was last read, through `camera` (the scene's main
    // camera); (0, 0, 0) when nothing touches. A finger's reading stores its new position.
    static tp::Vec3 GetDeltaPosition_World(const tp::InputSnapshot& input, const tp::Camera& camera);
    // The camera's world point of GetTouchPosition (its depth as held, 0 in practice).
    static tp::Vec3 GetTouchWorldPosition(const tp::InputSnapshot& input, const tp::Camera& camera);
    // The world point of the touch on the plane at world depth `targetZ`, for a camera
    // looking along the depth axis.
    static tp::Vec3 GetTouchWorldPosition(const tp::InputSnapshot& input, const tp::Camera& camera,
                                          float targetZ);

    // Forgets the remembered positions (a new scene, or a test).
    static void ResetPositions();

private:
    static inline tp::Vec3 TouchPosition{};
    static inline tp::Vec3 PreviousPosition{};
};
