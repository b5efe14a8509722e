#pragma once

#include "engine/math/Rect.hpp"
#include "engine/object/Component.hpp"

namespace tp {
class Canvas;
class RectTransform;
}  // namespace tp

// Keeps the safe-area panel fitted to the screen's safe area: each frame it
// reads the canvas's safe area and refits the panel's anchors when it changed.
class SetCanvasBounds : public tp::Component {
public:
    tp::RectTransform* canvas = nullptr;  // the canvas's rectangle (not read)
    tp::RectTransform* panel = nullptr;   // fitted
    tp::Rect lastSafeArea;                // starts empty, so the first frame always fits

    // Anchors the panel to the area, given in the screen's pixels (origin bottom left).
    void ApplySafeArea(tp::Rect area);

    // Before the views lay out and draw.
    int UpdateOrder() const override { return -500; }

protected:
    void Update(float deltaTime) override;

private:
    tp::Canvas* Screen() const;
};
