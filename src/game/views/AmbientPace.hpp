#pragma once

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

// Paces the world's small idle motions below the frame rate: a few pixels moved
// 20 to 30 times a second look smooth, and the frames between them draw nothing new.
class AmbientPace {
public:
    explicit AmbientPace(float seconds = 1.0f / 25.0f) : interval(seconds) {}
    float interval;  // seconds between steps

    // Adds the frame's time; true when a step is due (at most one per frame).
    bool Tick(float deltaTime) {
        _since += deltaTime;
        if (_since < interval) return false;
        _since = interval > 0.0f ? std::fmod(_since, interval) : 0.0f;
        return true;
    }

private:
    float _since = 0.0f;
};

// Whether the figure part is on screen: a live, enabled renderer with some alpha.
// The figures' animators hide them by alpha, so their idle motions wait on this.
inline bool IsDrawn(const tp::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->enabled() && renderer->gameObject().activeInHierarchy() &&
           renderer->color.a > 0.0f;
}
