#include "game/views/TextTimePassedCR.hpp"

#include <cmath>
#include <string>

#include "engine/ui/Text.hpp"

void TextTimePassedCR::Init(double totalSeconds, int addHP, int addEN) {
    if (TextMain == nullptr) return;
    const long long seconds =
        std::isfinite(totalSeconds) ? static_cast<long long>(std::trunc(totalSeconds)) : 0;
    TextMain->text = "- From Last Meeting -\n" + std::to_string(seconds) + "sec\nHP -" +
                     std::to_string(addHP) + "\nEN +" + std::to_string(addEN);
}

bool TextTimePassedCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    set_Show(false);
    return true;
}
