#pragma once

#include "game/views/UIBase.hpp"

// The menu: settings, the ending list and hints, contact, language, the maker's
// other games, and close. Every button plays its sound first.
class PanelMenuCR : public UIBase {
public:
    // Every view hides; the settings open at the top.
    void OnButtonPushed_Setting();
    // The store page of the maker's games; the menu stays.
    void OnButtonPushed_OtherGame();
    // The ending list opens over the menu, at its top.
    void OnButtonPushed_Ending();
    void OnButtonPushed_Hint();
    void OnButtonPushed_Contact();
    // Every view hides; the language panel's close reloads every text and talk.
    void OnButtonPushed_Language();
    void OnButtonPushed_Close();
};
