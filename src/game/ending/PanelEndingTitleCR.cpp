/*
 * Keeps the tap area off until the card has appeared, then switches it on before the callback
 * runs, so the listener finds the card already taking taps.
 */
#include "game/ending/PanelEndingTitleCR.hpp"

#include "engine/ui/TapTarget.hpp"

void PanelEndingTitleCR::OnEnable() {
    EndWaiting();
}

void PanelEndingTitleCR::EndWaiting() {
    if (TapArea != nullptr) TapArea->SetEnabled(false);
}

void PanelEndingTitleCR::OnAppearAnimationFinished() {
    if (TapArea != nullptr) TapArea->SetEnabled(true);
    if (_appearedEvent) _appearedEvent();
}

bool PanelEndingTitleCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    OnAppearAnimationFinished();
    return true;
}
