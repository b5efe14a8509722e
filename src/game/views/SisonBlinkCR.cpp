/*
 * Alternates between two countdowns, the wait until the next blink and the time the lids stay
 * closed; a positive _closedLeft means closed.
 */
#include "game/views/SisonBlinkCR.hpp"

#include <cmath>

#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/views/AmbientPace.hpp"

float SisonBlinkCR::NextInterval() {
    // An assigned Rng wins, then the scene's, then the fallback with its fixed seed.
    tp::Random* random = Rng != nullptr ? Rng : scene().Services().random;
    if (random == nullptr) random = &_fallback;
    // Drawn in milliseconds: the random numbers are whole.
    const int ms = random->Range(static_cast<int>(std::lround(MinInterval * 1000.0f)),
                                 static_cast<int>(std::lround(MaxInterval * 1000.0f)));
    return static_cast<float>(ms) / 1000.0f;
}

void SisonBlinkCR::ShowLids(bool shown) {
    if (Eyelids == nullptr) return;
    if (shown && Head != nullptr) Eyelids->color = Head->color;
    if (Eyelids->enabled() != shown) Eyelids->SetEnabled(shown);
}

void SisonBlinkCR::Start() {
    _untilNext = NextInterval();
    ShowLids(false);
}

void SisonBlinkCR::Update(float deltaTime) {
    if (!IsDrawn(Head)) {
        // A blink cut short here restarts on the first drawn frame, because _untilNext is still
        // zero or less.
        _closedLeft = 0.0f;
        ShowLids(false);
        return;
    }
    if (_closedLeft > 0.0f) {
        _closedLeft -= deltaTime;
        if (_closedLeft > 0.0f) {
            ShowLids(true);  // follows the head's alpha while it fades
            return;
        }
        _closedLeft = 0.0f;
        ShowLids(false);
        // The new wait counts from the opening of the lids, not from their closing.
        _untilNext = NextInterval();
        return;
    }
    _untilNext -= deltaTime;
    if (_untilNext > 0.0f) return;
    _closedLeft = ClosedSeconds;
    ShowLids(true);
}
