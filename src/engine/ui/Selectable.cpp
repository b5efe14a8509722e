/*
 * Tints a control's graphic to show whether it is pressed or cannot be used. Pointer and enable
 * events update the pressed flag and then call UpdateTint, which works the colour out afresh from
 * the current state. Interactability is read live by walking up the parents.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace tp {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at this object, so a CanvasGroup beside the Selectable counts too.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        for (const auto& c : o->components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group != nullptr && !group->interactable)
                return false;
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = IsInteractable();
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    UpdateTint();
}

// Interactable can change at any moment (a flag, a group above), so the look is
// brought up to date every frame after the game's own steps.
void Selectable::LateUpdate(float) {
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* target = targetGraphic != nullptr ? targetGraphic : gameObject().GetComponent<Graphic>();
    if (target == nullptr) return;
    if (transition == Transition::None) {
        target->SetTint(Color::White());
        return;
    }
    const bool enabledNow = IsActiveAndEnabled();
    // Disabled wins over pressed. A component that is not active and enabled falls through to
    // normalColor, not disabledColor.
    if (enabledNow && !IsInteractable())
        target->SetTint(disabledColor);
    else if (enabledNow && _pressed)
        target->SetTint(pressedColor);
    else
        target->SetTint(normalColor);
}

}  // namespace tp
