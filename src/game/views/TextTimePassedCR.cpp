#include "game/views/TextTimePassedCR.hpp"

#include <cmath>
#include <string>

#include "engine/ui/Text.hpp"
#include "game/localize/TextLoader.hpp"  // sideways: the caption is a string-table text

void TextTimePassedCR::Init(double totalSeconds, int addHP, int addEN) {
    if (TextMain == nullptr) return;
    const long long seconds =
        std::isfinite(totalSeconds) ? static_cast<long long>(std::trunc(totalSeconds)) : 0;
    // The caption in the player's language; the built-in English one before any table is loaded.
    std::string caption = TextLoader::Instance().GetString("TimePassed_Title");
    if (caption.empty()) caption = "- From Last Meeting -";
    TextMain->text = caption + "\n" + std::to_string(seconds) + "sec\nHP -" + std::to_string(addHP) +
                     "\nEN +" + std::to_string(addEN);
}

bool TextTimePassedCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    set_Show(false);
    return true;
}
