#pragma once

#include "engine/object/Component.hpp"

namespace tp {
class Image;
class RectTransform;
class Text;
}  // namespace tp

class FukidashiChaseCR;

// Shrinks the bubble's text while the bubble sticks out of the panel.
class FukidashiFontSizeCR : public tp::Component {
public:
    ::FukidashiChaseCR* FukidashiChaseCR = nullptr;
    tp::Image* ImageFukidashi = nullptr;         // the body: its height is the bubble's
    tp::RectTransform* RectTransform = nullptr;  // the moving rectangle
    tp::Text* TextMain = nullptr;
    int Max_FontSize = 10;
    int Min_FontSize = 8;
    const float Interval_AutoFitFontSize = 0.05f;
    float Timer_AutoFitFontSize = 0.0f;

    // Every frame: a check every Interval_AutoFitFontSize seconds.
    void AjustFont(bool isAboveHalf);
    void AutoFitFontSize(bool isAboveHalf);
    // The edge away from the tail: the bottom of a hanging bubble, the top of a standing one.
    float GetWorldPositionOfFukidashiCornerOfNoCursol(bool isAboveHalf);
    void ResetFontSize();
};
