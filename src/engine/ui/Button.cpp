/*
 * Puts pointer and back-key clicks through one check before onClick fires.
 */
#include "engine/ui/Button.hpp"

namespace tp {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace tp
