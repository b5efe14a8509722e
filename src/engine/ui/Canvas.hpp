#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/render/Viewport.hpp"

namespace tp {

class RectTransform;
class Scene;
class SpriteLibrary;
class TextMetrics;

// The root of UI drawing. Its rectangle is the reference size in canvas units
// (360 x 640, origin at its bottom left, y up), scaled uniformly to fit the window
// and centred, with bars where the window's shape differs (ComputeViewport).
//
// A canvas sits on a root object of the scene (CreateCanvas); UI elements are its
// descendants, drawn in hierarchy order over the world objects.
//
// For the UI, "the screen" is the canvas's area in the window: ScreenWidth and
// ScreenHeight are its size in pixels and SafeArea is in its pixels (origin at its
// bottom left), so anchors computed as safeArea / screen size fit the canvas.
class Canvas : public Component {
public:
    Vec2 referenceSize = kCanvasReferenceSize;
    // Canvases draw in this order (lower first), then in hierarchy order.
    int sortingOrder = 0;

    // The window's drawable size and the services text and pictures are measured
    // with; set by ApplyScreen before each frame and each draw.
    void SetScreen(Vec2 windowPixels, TextMetrics* metrics, SpriteLibrary* sprites);
    Vec2 WindowPixelSize() const { return _windowPixels; }
    const CanvasViewport& Viewport() const { return _viewport; }
    // Pixels per canvas unit.
    float scaleFactor() const { return _viewport.scale; }
    TextMetrics* textMetrics() const { return _metrics; }
    SpriteLibrary* sprites() const { return _sprites; }

    float ScreenWidth() const { return _viewport.pixels.width; }
    float ScreenHeight() const { return _viewport.pixels.height; }
    // The app's safe area in window pixels (origin bottom left, y up); the whole window by default.
    void SetSafeArea(Rect windowPixels);
    // The safe area within the canvas's area, in its pixels.
    Rect SafeArea() const;

    // Window points (pixels, origin bottom left, y up, as in InputSnapshot) to canvas units and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    // A rectangle in canvas units to window pixels with the origin top left, y down (the draw list's).
    Rect CanvasToWindowRect(const Rect& canvas) const;

    RectTransform& rectTransform() const;
    // Runs the layout groups and places every element now (the frame does it before
    // input and before drawing; call it to read positions right after building).
    void UpdateLayout();

protected:
    void Awake() override;

private:
    Vec2 _windowPixels = kCanvasReferenceSize;
    CanvasViewport _viewport = ComputeViewport(kCanvasReferenceSize);
    TextMetrics* _metrics = nullptr;
    SpriteLibrary* _sprites = nullptr;
    bool _hasSafeArea = false;
    Rect _safeArea;  // window pixels, bottom left origin
};

// The canvases of the scene in drawing order: active root objects that carry an
// enabled Canvas, by sortingOrder, then in the order of the roots.
std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);

// A new root object with a RectTransform and a Canvas.
Canvas& CreateCanvas(Scene& scene, std::string name = "Canvas");

}  // namespace tp
