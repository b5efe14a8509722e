#pragma once

#include <map>
#include <string>

#include "game/views/UIBase.hpp"

namespace tp {
class Toggle;
}

// The language choice. A toggle stores its language at once; OK makes the choice
// final, and the view's finish callback reloads every text and talk in it.
class PanelLanguageCR : public UIBase {
public:
    tp::Toggle* ToggleJP = nullptr;
    tp::Toggle* ToggleEN = nullptr;
    // The languages the panel offers (platform language numbers), with their close label.
    const std::map<int, std::string> DicButtonText;

    PanelLanguageCR();

    // Turns on the language's toggle (English for one not offered), without the
    // toggle's own notice; the language the panel shows.
    int SetToggleStatus(int language);
    // A toggle turned on: its language is stored.
    void OnToggleChange();
    void OnButtonPushed_OK();

protected:
    // Shows the confirmed language; before the first confirmation, stores the device's.
    void OnEnable() override;
};
