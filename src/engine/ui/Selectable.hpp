#pragma once

#include "engine/math/Color.hpp"
#include "engine/object/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace tp {

class Graphic;

// The common part of buttons and toggles: whether they take the pointer, and an
// optional tint of their graphic while pressed or disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic that is tinted; the graphic on the same object when not set.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag, and no CanvasGroup above it that is not interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;
    void UpdateTint();

private:
    bool _pressed = false;
};

}  // namespace tp
