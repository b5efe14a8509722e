#pragma once

#include "game/views/UIBase.hpp"

// The panel shown when HP has run out: save him (HP back to 1000) or give up,
// which ends the run with the game-over ending. It stays until one is pressed.
class PanelRecoveryCR : public UIBase {
public:
    // The button sound, the HP reward granted, then the panel hides.
    void OnButtonPushed_Reward();
    // The button sound, the panel hides, and the run ends with ED_GameOver.
    void OnButtonPushed_GameOver();
};
