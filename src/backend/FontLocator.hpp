#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tp {

// A font file and the face inside it (a .ttc holds several).
struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
    bool operator==(const FontFace&) const = default;
};

// Finds fonts through fontconfig. The game's default font must cover Japanese:
// $TIMEPARCEL_FONT when set (a font file, or a fontconfig pattern such as a
// family name), else Noto Sans CJK JP, else any font that covers 'ja'.
class FontLocator {
public:
    // The default font; nothing when the system has no Japanese-capable font.
    // A problem with $TIMEPARCEL_FONT is logged, or put into `warning` when given
    // (for a search on another thread).
    static std::optional<FontFace> FindDefault(std::string* warning = nullptr);
    // A font by family name; nothing unless fontconfig has that very family.
    static std::optional<FontFace> FindFamily(std::string_view family);
};

}  // namespace tp
