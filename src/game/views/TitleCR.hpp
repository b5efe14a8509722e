#pragma once

#include "game/views/UIBase.hpp"

// The title card of the opening. It hides itself when its appear clip ends (the
// clip holds the card long enough to read); its finish callback then runs.
class TitleCR : public UIBase {
public:
    void OnAppearAnimationFInished();

protected:
    bool HandleAnimationEvent(std::string_view name) override;
};
