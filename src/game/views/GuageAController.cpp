/*
 * Moves the fill of the object's own image by a fixed amount per frame until it equals the target
 * exactly.
 */
#include "game/views/GuageAController.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Image.hpp"

void GuageAController::Step() {
    auto* bar = gameObject().GetComponent<tp::Image>();
    if (bar == nullptr) return;
    // A value of 500 with a full bar of 1000 gives a target of 0.5.
    _nowPer = static_cast<float>(_nowValue) / MAX_VALUE;
    float fill = bar->fillAmount();
    if (fill < _nowPer) {
        // The last step lands on the target instead of passing it: from 0.499 to 0.5 the gap of
        // 0.001 is below 0.0025. Otherwise the fill would swing around the target.
        if (_nowPer - fill <= FILL_SPEED)
            fill = _nowPer;
        else
            fill += FILL_SPEED;
    } else if (fill > _nowPer) {
        if (fill - _nowPer <= FILL_SPEED)
            fill = _nowPer;
        else
            fill -= FILL_SPEED;
    } else {
        return;
    }
    bar->SetFillAmount(fill);
}
