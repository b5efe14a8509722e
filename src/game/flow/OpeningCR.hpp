#pragma once

#include "game/core/CommonBase.hpp"

// The opening sequence. For now only the step the first water talk continues with.
class OpeningCR : public CommonBase {
public:
    // Third step of the opening, run when the first water talk ends.
    void OpeningTalk03();
    // After a skipped opening talk: the main views with only the water item offered.
    void ShowUIs_WaterOnly();
    // After the first water talk was skipped: the opening is over.
    void FinishOpening();
};
