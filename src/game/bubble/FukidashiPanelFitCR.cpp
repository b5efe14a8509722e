/*
 * Fit measures the panel's world corners in the parent's local space and rebuilds the bubble
 * root's rectangle from them, on enable and on each update. If a rectangle or the parent is
 * missing, the old layout stays.
 */
#include "game/bubble/FukidashiPanelFitCR.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"

void FukidashiPanelFitCR::Fit() {
    tp::RectTransform* panel =
        FukidashiChaseCR != nullptr ? FukidashiChaseCR->RectTransform_Canvas() : nullptr;
    tp::RectTransform* self = gameObject().GetComponent<tp::RectTransform>();
    tp::GameObject* parent = gameObject().parent();
    if (panel == nullptr || self == nullptr || parent == nullptr) return;
    tp::RectTransform* parentRect = parent->GetComponent<tp::RectTransform>();
    if (parentRect == nullptr) return;
    // The panel's pivot and size, seen from the parent's lower left corner.
    const auto panelCorners = panel->GetWorldCorners();
    const auto parentCorners = parentRect->GetWorldCorners();
    const tp::Transform& parentTransform = parent->transform();
    const tp::Vec3 low = parentTransform.InverseTransformPoint(panelCorners[0]);
    const tp::Vec3 high = parentTransform.InverseTransformPoint(panelCorners[2]);
    const tp::Vec3 origin = parentTransform.InverseTransformPoint(parentCorners[0]);
    const tp::Vec2 pivot = panel->pivot();
    const tp::Vec2 size{high.x - low.x, high.y - low.y};
    // Both anchors share one point, so the size delta is the size itself.
    self->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    self->SetPivot(pivot);
    self->SetSizeDelta(size);
    // The anchored position is that of the pivot: a panel starting 10 from the parent's left, 200
    // wide with pivot 0.5, gives x = 110.
    self->SetAnchoredPosition({low.x - origin.x + size.x * pivot.x, low.y - origin.y + size.y * pivot.y});
}
