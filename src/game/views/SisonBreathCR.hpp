#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "game/views/AmbientPace.hpp"

namespace tp {
class SpriteRenderer;
class Transform;
}  // namespace tp

// The descendant breathes: his drawn layers (head, body, eyelids, which share one
// frame) grow a little and back, slowly, standing on the frame's bottom edge. It moves the layers, not his
// root, so it composes with his appear animation; while he is not drawn it rests.
class SisonBreathCR : public tp::Component {
public:
    std::vector<tp::Transform*> Parts;    // the layers that breathe alike
    tp::SpriteRenderer* Watch = nullptr;  // he breathes while this layer is drawn
    float FrameHeight = 1.95f;            // world units of the layers' frame at rest
    float Period = 3.6f;                  // seconds of one breath
    float Depth = 0.012f;                 // the largest growth, a share of his height
    AmbientPace Pace;

    // The layers' height now, 1 at rest.
    float CurrentScale() const { return _scale; }
    // The scale of a breath `seconds` in: from 1 up to 1 + Depth and back, smoothly.
    float ScaleAt(float seconds) const;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    struct Rest {
        tp::Transform* part;
        tp::Vec3 position;
        tp::Vec3 scale;
    };
    void Apply(float scale);

    std::vector<Rest> _rest;
    float _time = 0.0f;
    float _scale = 1.0f;
};
