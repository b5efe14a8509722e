#pragma once

#include "engine/object/Component.hpp"
#include "game/views/AmbientPace.hpp"

namespace tp {
class Image;
}
class FukidashiCR;

// The small marker in a bubble's corner that says "tap for more": shown, softly
// blinking, only while the bubble's page is typed out and waits for the tap;
// hidden while it types and from the tap on.
class FukidashiNextMarkerCR : public tp::Component {
public:
    FukidashiCR* Fukidashi = nullptr;
    tp::Image* Marker = nullptr;
    float BlinkPeriod = 1.0f;  // seconds of one fade out and in
    AmbientPace Pace;

    bool Shown() const;

protected:
    void LateUpdate(float deltaTime) override;

private:
    float _time = 0.0f;
};
