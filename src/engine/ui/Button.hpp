#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace tp {

// Clicks when the pointer is released over the button it was pressed on, while
// the button is interactable. A drag that a scroll view takes over is no click.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace tp
