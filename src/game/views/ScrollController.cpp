/*
 * Turns a cell's vertical offset in the list into a normalized scroll position.
 */
#include "game/views/ScrollController.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

void ScrollController::SetCenterItem(const tp::RectTransform& targetCell) {
    if (scrollViewTfm == nullptr || scrollRect == nullptr) return;
    const float visible = scrollViewTfm->rect().height;
    // Must come before localPosition is read, which takes its value from the transform.
    targetCell.ApplyToTransform();
    const float y = targetCell.transform().localPosition.y;
    const auto n = static_cast<float>(gameObject().children().size());
    const float total = targetCell.rect().height * n;
    if (total <= visible) return;
    // With ten cells 100 high, y = -250 gives 1 - 250 / 1000 = 0.75.
    scrollRect->SetVerticalNormalizedPosition(std::clamp(1.0f - (-y / total), 0.0f, 1.0f));
}
