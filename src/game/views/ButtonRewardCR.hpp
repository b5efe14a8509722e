#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class Button;
}

// The energy reward button, shown while EN is low and a rewarded video is ready.
class ButtonRewardCR : public UIBase {
public:
    tp::Button* Button = nullptr;

    // The button sound, the button hides, and the game controller grants the reward.
    void OnButtonPushed();
};
