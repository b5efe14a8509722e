#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace tp {

// Clicks when the pointer is released over the button it was pressed on, while
// the button is interactable. A drag that a scroll view takes over is no click.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    // The back key (Escape, a phone's back key) clicks this button when it is the
    // topmost such button that takes taps (see EventSystem).
    bool answersBackKey = false;

    // A click as the pointer makes it: nothing while inactive or not interactable.
    void Click();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace tp
