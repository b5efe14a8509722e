/*
 * Clears the animator's "Show" when the appear clip sends its closing event.
 */
#include "game/views/TitleCR.hpp"

void TitleCR::OnAppearAnimationFInished() {
    set_Show(false);
}

bool TitleCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFInished") return false;
    OnAppearAnimationFInished();
    return true;
}
