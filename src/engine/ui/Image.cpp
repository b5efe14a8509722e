/*
 * Limits the fill amount and sizes the rectangle from the canvas's sprite library, so
 * SetNativeSize needs a canvas that was given one through SetScreen.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

void Image::SetFillAmount(float amount) {
    // NaN would pass through std::clamp unchanged, so it becomes 0 first; 1.7 becomes 1.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (rt == nullptr || canvas == nullptr || canvas->sprites() == nullptr || sprite.empty()) return false;
    const auto size = canvas->sprites()->Size(sprite);
    if (!size) return false;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, size->x);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, size->y);
    return true;
}

}  // namespace tp
