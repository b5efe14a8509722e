#pragma once

#include "game/views/UIBase.hpp"

// The menu button of the main screen.
class ButtonMenuOpenCR : public UIBase {
public:
    // The menu over the main screen; the reward button and every speech bubble go.
    void OnButtonPushed();
    // The animator's "Endless" look, set whenever the main views are shown.
    void set_Endless(bool value);
    // A nudge of the animator ("ApealTrigger") to draw the player's eye.
    void Appearl();
};
