#pragma once

#include "engine/object/Component.hpp"
#include "engine/sys/Random.hpp"

namespace tp {
class SpriteRenderer;
}

// The descendant blinks: his eyelids, a layer drawn over his head, show for a
// moment every few seconds, at random. The lids take the head's colour and
// alpha; while the head is not drawn he does not blink and the wait holds.
class SisonBlinkCR : public tp::Component {
public:
    tp::SpriteRenderer* Eyelids = nullptr;
    tp::SpriteRenderer* Head = nullptr;
    tp::Random* Rng = nullptr;  // the scene's random numbers when not set
    float MinInterval = 3.0f;   // seconds between blinks, drawn uniformly between these
    float MaxInterval = 6.0f;
    float ClosedSeconds = 0.12f;

    bool EyesClosed() const { return _closedLeft > 0.0f; }
    // Seconds until the lids next close while he is drawn.
    float SecondsToNextBlink() const { return _untilNext; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    float NextInterval();
    void ShowLids(bool shown);

    tp::StdRandom _fallback{1};
    float _untilNext = 0.0f;
    float _closedLeft = 0.0f;
};
