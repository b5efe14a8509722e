/*
 * Sets up the canvas rectangle and converts between canvas units and window pixels. SetScreen
 * stores the viewport that SafeArea and the conversions read, so it must run first whenever the
 * window changes. Window points count y from the bottom while the viewport counts it from the top,
 * so each conversion flips one of them. CanvasesInDrawOrder gives the order that both the back key
 * and the pointer search rely on.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

void Canvas::Awake() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) rt = &gameObject().AddComponent<RectTransform>();
    // With both anchors at zero and a centred pivot, half the size as position puts the bottom
    // left corner at the origin: 360 x 640 has its pivot at (180, 320).
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(referenceSize);
    rt->SetAnchoredPosition(referenceSize * 0.5f);
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) rt = &gameObject().AddComponent<RectTransform>();
    return *rt;
}

void Canvas::SetScreen(Vec2 windowPixels, TextMetrics* metrics, SpriteLibrary* sprites) {
    _windowPixels = windowPixels;
    _viewport = ComputeViewport(windowPixels, referenceSize);
    // ScreenToCanvas divides by the scale, so it must not stay at zero.
    if (_viewport.scale <= 0.0f) _viewport.scale = 1.0f;  // a zero-sized window draws nothing anyway
    _metrics = metrics;
    _sprites = sprites;
}

void Canvas::SetSafeArea(Rect windowPixels) {
    _safeArea = windowPixels;
    _hasSafeArea = true;
}

Rect Canvas::SafeArea() const {
    const Rect& vp = _viewport.pixels;  // top-left origin; the bars are symmetric
    const float left = vp.x;
    // The height of the bar below the canvas: in a window 1480 high, a viewport from 100 to 1380
    // leaves 100.
    const float bottom = _windowPixels.y - vp.yMax();
    if (!_hasSafeArea) return {0, 0, vp.width, vp.height};
    // Each edge is clamped on its own, so a safe area reaching into the bars is cut to the canvas,
    // and one wholly outside gives a zero size, not a negative one.
    const float x0 = std::clamp(_safeArea.xMin() - left, 0.0f, vp.width);
    const float x1 = std::clamp(_safeArea.xMax() - left, 0.0f, vp.width);
    const float y0 = std::clamp(_safeArea.yMin() - bottom, 0.0f, vp.height);
    const float y1 = std::clamp(_safeArea.yMax() - bottom, 0.0f, vp.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const Rect& vp = _viewport.pixels;
    const float bottom = _windowPixels.y - vp.yMax();
    return {(screen.x - vp.x) / _viewport.scale, (screen.y - bottom) / _viewport.scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const Rect& vp = _viewport.pixels;
    const float bottom = _windowPixels.y - vp.yMax();
    return {vp.x + canvas.x * _viewport.scale, bottom + canvas.y * _viewport.scale};
}

Rect Canvas::CanvasToWindowRect(const Rect& canvas) const {
    const Rect& vp = _viewport.pixels;
    const float s = _viewport.scale;
    return {vp.x + canvas.x * s, vp.y + (referenceSize.y - canvas.yMax()) * s, canvas.width * s,
            canvas.height * s};
}

void Canvas::UpdateLayout() {
    // Groups must run before ApplyTree, because they write the anchors, sizes and positions it
    // places from.
    ApplyLayoutGroups(gameObject());
    rectTransform().ApplyTree();
}

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    for (const auto& root : scene.roots()) {
        if (!root->activeSelf() || root->IsDestroyPending()) continue;
        if (Canvas* canvas = root->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
            out.push_back(canvas);
    }
    // The stable sort keeps canvases of equal sortingOrder in root order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Canvas& CreateCanvas(Scene& scene, std::string name) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    return object.AddComponent<Canvas>();
}

}  // namespace tp
