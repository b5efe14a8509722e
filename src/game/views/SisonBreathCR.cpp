#include "game/views/SisonBreathCR.hpp"

#include <cmath>
#include <numbers>

#include "engine/object/Scene.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/Camera.hpp"

float SisonBreathCR::ScaleAt(float seconds) const {
    if (Period <= 0.0f) return 1.0f;
    const float phase = std::fmod(seconds, Period) / Period;
    return 1.0f + Depth * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase));
}

void SisonBreathCR::Start() {
    _rest.clear();
    for (tp::Transform* part : Parts)
        if (part != nullptr) _rest.push_back({part, part->localPosition, part->localScale});
}

void SisonBreathCR::Update(float deltaTime) {
    if (!IsDrawn(Watch)) {
        // Hidden (before his first appearance, or gone): he stands at rest, the breath from its start.
        _time = 0.0f;
        if (_scale != 1.0f) Apply(1.0f);
        return;
    }
    _time += deltaTime;
    if (!Pace.Tick(scene().Time().time)) return;
    float scale = ScaleAt(_time);
    // The picture is drawn on whole pixels: a growth of less than one more pixel
    // would redraw him without changing a pixel, so the breath moves in pixel steps.
    if (const tp::Camera* camera = tp::Camera::Main(scene()); camera != nullptr && FrameHeight > 0.0f) {
        const float pixels = FrameHeight * camera->PixelsPerUnit();
        if (pixels > 0.0f) scale = 1.0f + std::round((scale - 1.0f) * pixels) / pixels;
    }
    if (scale != _scale) Apply(scale);
}

void SisonBreathCR::Apply(float scale) {
    _scale = scale;
    for (const Rest& rest : _rest) {
        // Uniform: a picture drawn at its raster's own shape is copied 1:1, the same
        // pixels whether the frame is drawn whole or only where it changed.
        rest.part->localScale.x = rest.scale.x * scale;
        rest.part->localScale.y = rest.scale.y * scale;
        // Grown from the frame's bottom edge: his soles stay on the floor.
        rest.part->localPosition.y = rest.position.y + (scale - 1.0f) * FrameHeight * rest.scale.y * 0.5f;
    }
}
