/*
 * Polls the safe area each frame and turns it into panel anchors, which are fractions of the
 * screen size.
 */
#include "game/views/SetCanvasBounds.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

tp::Canvas* SetCanvasBounds::Screen() const {
    // The panel's own canvas comes first; this object's is the fallback.
    if (panel != nullptr)
        if (tp::Canvas* c = panel->gameObject().GetComponentInParent<tp::Canvas>()) return c;
    return gameObject().GetComponentInParent<tp::Canvas>();
}

void SetCanvasBounds::Update(float /*deltaTime*/) {
    const tp::Canvas* screen = Screen();
    if (screen == nullptr) return;
    const tp::Rect area = screen->SafeArea();
    if (area != lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(tp::Rect area) {
    const tp::Canvas* screen = Screen();
    if (panel == nullptr || screen == nullptr) return;
    const float width = screen->ScreenWidth();
    const float height = screen->ScreenHeight();
    if (width <= 0.0f || height <= 0.0f) return;
    // On a screen 2000 high, an area with y 100 and height 1800 gives vertical anchors 0.05 and
    // 0.95.
    panel->SetAnchors({area.x / width, area.y / height},
                      {(area.x + area.width) / width, (area.y + area.height) / height});
    // Stored only after a fit, so an attempt that returned early is repeated next frame.
    lastSafeArea = area;
}
