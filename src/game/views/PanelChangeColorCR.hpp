#pragma once

#include <vector>

#include "game/views/UIBase.hpp"

namespace tp {
class Text;
}

// The suit colour panel: the arrows step through the twelve colours while the
// descendant on screen wears each one; back keeps the colour, saves it and lets
// him talk about it.
class PanelChangeColorCR : public UIBase {
public:
    tp::Text* _ColorText = nullptr;  // the colour's name, drawn in the colour
    // Copies of the name drawn under it in dark ink, so white and yellow read on the paper.
    std::vector<tp::Text*> _ColorTextShadows;

    // Starts from `color` (blue, with a log line, for a value that is no colour).
    void Init(SisonColorType color);
    void RightButtonPushed();
    void LeftButtonPushed();
    void BackButtonPushed();

    SisonColorType NowColor() const { return _nowColor; }

private:
    // The descendant and the name in the colour being shown.
    void Preview();

    SisonColorType _nowColor = SisonColorType::Blue;
};
