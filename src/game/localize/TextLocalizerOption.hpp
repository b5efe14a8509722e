#pragma once

#include <cstdint>

// A fixed text's layout for one language, prepared with the scene.
struct TextLocalizerOption {
    std::int32_t Language = 0;  // platform language number
    bool OverrideLineSpaceing = false;
    float LineSpacing = 1.0f;
    std::int32_t FontSize = 0;  // always applied when the option is chosen
    bool OverrideFukidashiChaserSetting = false;
    std::int32_t MaxFontSize = 0;  // the chasing bubble's font limits
    std::int32_t MinFontSize = 0;
};
