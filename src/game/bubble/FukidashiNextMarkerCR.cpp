/*
 * LateUpdate polls the bubble's waiting state and restarts the blink at full alpha on each change.
 */
#include "game/bubble/FukidashiNextMarkerCR.hpp"

#include <cmath>
#include <numbers>

#include "engine/object/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "game/bubble/FukidashiCR.hpp"

bool FukidashiNextMarkerCR::Shown() const {
    return Marker != nullptr && Marker->enabled();
}

void FukidashiNextMarkerCR::LateUpdate(float deltaTime) {
    if (Marker == nullptr) return;
    const bool waiting = Fukidashi != nullptr && Fukidashi->IsWaitingForTap();
    if (Marker->enabled() != waiting) {
        Marker->SetEnabled(waiting);
        Marker->color.a = 1.0f;
        _time = 0.0f;
    }
    if (!waiting) return;
    // Time is added before the pace check, so skipped frames don't slow the blink.
    _time += deltaTime;
    if (!Pace.Tick(scene().Time().time)) return;
    // From full to faint and back; it never vanishes, so it reads as one marker.
    const float wave = 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * _time / BlinkPeriod);
    // With BlinkPeriod 1, alpha is 1.0 at 0 s and 0.3 at 0.5 s.
    Marker->color.a = 0.3f + 0.7f * wave;
}
