#pragma once

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

// Paces the world's small idle motions below the frame rate: a few pixels moved
// 20 times a second look smooth, and the frames between draw nothing new. Steps
// fall on whole multiples of the interval in game time, so every motion of one
// pace steps in the same frames and the others stay still.
class AmbientPace {
public:
    static constexpr float kDefaultInterval = 1.0f / 20.0f;
    explicit AmbientPace(float seconds = kDefaultInterval) : interval(seconds) {}
    float interval;  // seconds between steps

    // True when game time `now` has reached a new step (at most once per frame).
    bool Tick(double now) {
        if (interval <= 0.0f) return true;
        const long long step = static_cast<long long>(std::floor(now / interval));
        if (step == _step) return false;
        _step = step;
        return true;
    }

private:
    long long _step = -1;
};

// Whether the figure part is on screen: a live, enabled renderer with some alpha.
// The figures' animators hide them by alpha, so their idle motions wait on this.
inline bool IsDrawn(const tp::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->enabled() && renderer->gameObject().activeInHierarchy() &&
           renderer->color.a > 0.0f;
}
