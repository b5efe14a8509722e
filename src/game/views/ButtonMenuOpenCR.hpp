#pragma once

#include "game/views/UIBase.hpp"

// The menu button of the main screen.
class ButtonMenuOpenCR : public UIBase {
public:
    // The menu panel is not built yet: the button sound and a log line.
    void OnButtonPushed();
};
