#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/sys/Random.hpp"
#include "game/views/AmbientPace.hpp"

namespace tp {
class SpriteRenderer;
}

// The time machine's lamps pulse now and then: every few seconds, at random,
// one of them swells with light and fades again. The lamp glows are children of
// this object, made at Start over the spots; while the machine is not drawn they
// stay dark and the wait holds.
class MachineLampCR : public tp::Component {
public:
    std::vector<tp::Vec2> Spots;          // lamp centres in this object's local space
    tp::SpriteRenderer* Watch = nullptr;  // the machine's picture: pulses only while drawn, at its alpha
    std::string Sprite = "Images/Machine/Light";
    float Size = 0.24f;  // world units
    int SortingOrder = 1;
    float MinInterval = 3.0f;  // seconds between pulses, drawn uniformly between these
    float MaxInterval = 8.0f;
    float PulseSeconds = 1.2f;
    tp::Random* Rng = nullptr;  // the scene's random numbers when not set
    AmbientPace Pace;

    const std::vector<tp::SpriteRenderer*>& Lamps() const { return _lamps; }
    // The lamp pulsing now, or -1.
    int Pulsing() const { return _pulsing; }
    float SecondsToNextPulse() const { return _untilNext; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    tp::Random& Numbers();
    float DrawInterval();
    void Dark();

    tp::StdRandom _fallback{3};
    std::vector<tp::SpriteRenderer*> _lamps;
    int _pulsing = -1;
    float _pulseTime = 0.0f;
    float _untilNext = 0.0f;
};
