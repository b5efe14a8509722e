/*
 * Lowers the text size step by step while the bubble reaches past the panel. AjustFont is the
 * per-frame entry and spaces out the checks; AutoFitFontSize compares the bubble's far edge with
 * the panel edges kept by FukidashiChaseCR. ResetFontSize goes back to the maximum.
 */
#include "game/bubble/FukidashiFontSizeCR.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"

void FukidashiFontSizeCR::ResetFontSize() {
    if (TextMain != nullptr) TextMain->fontSize = Max_FontSize;
}

void FukidashiFontSizeCR::AjustFont(bool isAboveHalf) {
    Timer_AutoFitFontSize += scene().Time().deltaTime;
    if (Timer_AutoFitFontSize < Interval_AutoFitFontSize) return;
    Timer_AutoFitFontSize = 0.0f;
    AutoFitFontSize(isAboveHalf);
}

float FukidashiFontSizeCR::GetWorldPositionOfFukidashiCornerOfNoCursol(bool isAboveHalf) {
    const tp::RectTransform* body = ImageFukidashi != nullptr ? ImageFukidashi->rectTransform() : nullptr;
    if (body == nullptr) {
        tp::Log::Error("Image Fukidashi is null.");
        return 0.0f;
    }
    const float y = RectTransform != nullptr ? RectTransform->transform().localPosition.y : 0.0f;
    const float height = body->rect().height;
    // y is taken as the edge at the tail, so the body's height leads to the opposite one. A
    // missing moving rectangle counts as height 0.
    return isAboveHalf ? y - height : y + height;
}

void FukidashiFontSizeCR::AutoFitFontSize(bool isAboveHalf) {
    if (FukidashiChaseCR == nullptr || FukidashiChaseCR->RectTransform_Canvas() == nullptr) return;
    const float edge = GetWorldPositionOfFukidashiCornerOfNoCursol(isAboveHalf);
    const bool sticksOut =
        isAboveHalf ? edge < FukidashiChaseCR->Vec2_BottomRight.y : edge > FukidashiChaseCR->Vec2_TopLeft.y;
    // With the default limits a single step leads from 10 to 8, and the minimum then stops it.
    if (sticksOut && TextMain != nullptr && TextMain->fontSize > Min_FontSize) TextMain->fontSize -= 2;
}
