/*
 * Runs a small state machine in Update: waiting, with _pulsing at -1 and _untilNext counting down,
 * or pulsing, with _pulsing as an index into _lamps. Start must have filled _lamps and drawn the
 * first wait before anything can light up.
 */
#include "game/views/MachineLampCR.hpp"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"

tp::Random& MachineLampCR::Numbers() {
    tp::Random* random = Rng != nullptr ? Rng : scene().Services().random;
    return random != nullptr ? *random : _fallback;
}

float MachineLampCR::DrawInterval() {
    // Drawn in milliseconds: the random numbers are whole.
    const int ms = Numbers().Range(static_cast<int>(std::lround(MinInterval * 1000.0f)),
                                   static_cast<int>(std::lround(MaxInterval * 1000.0f)));
    // With the default intervals the draw lies between 3000 and 8000; 4567 gives 4.567 seconds.
    return static_cast<float>(ms) / 1000.0f;
}

void MachineLampCR::Start() {
    for (const tp::Vec2 spot : Spots) {
        tp::GameObject& object = gameObject().AddChild("Lamp");
        object.transform().localPosition = {spot.x, spot.y, 0.0f};
        auto& renderer = object.AddComponent<tp::SpriteRenderer>();
        renderer.sprite = Sprite;
        renderer.size = {Size, Size};
        renderer.sortingOrder = SortingOrder;
        renderer.SetEnabled(false);
        _lamps.push_back(&renderer);
    }
    _untilNext = DrawInterval();
}

void MachineLampCR::Dark() {
    if (_pulsing >= 0) _lamps[static_cast<size_t>(_pulsing)]->SetEnabled(false);
    _pulsing = -1;
}

void MachineLampCR::Update(float deltaTime) {
    if (_lamps.empty()) return;
    if (!IsDrawn(Watch)) {
        // A pulse cut off here leaves _untilNext at or below 0, so a new one begins on the first
        // frame the machine is drawn again.
        Dark();
        return;
    }
    if (_pulsing < 0) {
        _untilNext -= deltaTime;
        if (_untilNext > 0.0f) return;
        _pulsing = Numbers().Range(0, static_cast<int>(_lamps.size()) - 1);
        _pulseTime = 0.0f;
        _lamps[static_cast<size_t>(_pulsing)]->SetEnabled(true);
    } else {
        _pulseTime += deltaTime;
    }
    tp::SpriteRenderer& lamp = *_lamps[static_cast<size_t>(_pulsing)];
    if (_pulseTime >= PulseSeconds) {
        Dark();
        _untilNext = DrawInterval();
        return;
    }
    // The first frame of a pulse has _pulseTime 0 and sets the colour whatever Tick says;
    // otherwise the lamp could appear with the colour its last pulse left.
    if (!Pace.Tick(scene().Time().time) && _pulseTime > 0.0f) return;
    // Squaring the sine softens both ends: with 1.2 seconds, 0.3 gives half of Watch's alpha, 0.6
    // all of it.
    const float swell = std::sin(std::numbers::pi_v<float> * _pulseTime / PulseSeconds);
    lamp.color = {1.0f, 1.0f, 1.0f, Watch->color.a * swell * swell};
}
