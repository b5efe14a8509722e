#pragma once

#include "game/views/UIBase.hpp"

// The skip button shown while a talk plays.
class ButtonSkipCR : public UIBase {
public:
    // Skips the rest of the talk, then hides this button.
    void OnButtonPushed();
};
