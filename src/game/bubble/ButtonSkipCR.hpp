#pragma once

#include "game/views/UIBase.hpp"  // sideways: the skip button is a view

// The skip button shown while a talk plays.
class ButtonSkipCR : public UIBase {
public:
    // Skips the rest of the talk, then hides this button.
    void OnButtonPushed();
};
