#pragma once

#include <ostream>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/FixedTextMetrics.hpp"

namespace tp {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace tp

namespace tp::testing {

// A scene with one canvas on a window of the reference size (one pixel per unit)
// unless told otherwise, measured by the fixed metrics.
struct UiScene {
    explicit UiScene(Vec2 window = {360.0f, 640.0f}) : canvas(CreateCanvas(scene)) { SetWindow(window); }

    void SetWindow(Vec2 window) {
        target = {window, &metrics, nullptr};
        ApplyScreen(scene, target);
    }

    // A child element with its anchors at the parent's centre, of this size, at this position.
    RectTransform& Element(GameObject& parent, std::string name, Vec2 size, Vec2 position = {}) {
        RectTransform& rt = CreateUIObject(parent, std::move(name));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    RectTransform& Element(std::string name, Vec2 size, Vec2 position = {}) {
        return Element(canvas.gameObject(), std::move(name), size, position);
    }

    // Window points (origin bottom left) of a canvas point, for pointer input.
    Vec2 Screen(Vec2 canvasPoint) const { return canvas.CanvasToScreen(canvasPoint); }

    Scene scene;
    FixedTextMetrics metrics;
    Canvas& canvas;
    RenderTarget target;
};

}  // namespace tp::testing
