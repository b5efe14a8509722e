#include "backend/FontLocator.hpp"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/sys/Log.hpp"

namespace tp {
namespace {

// A page has no system fonts: these are the ones packed with it (the Japanese
// one cut to the characters the game's texts use), in order of preference.
struct PackedFont {
    const char* file;
    const char* family;
};
constexpr std::array kPackedFonts = {
    PackedFont{"/fonts/NotoSansCJKjp-Regular.otf", "Noto Sans CJK JP"},
};

bool Present(const char* file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::optional<FontFace> FontLocator::FindDefault(std::string* warning) {
    for (const PackedFont& font : kPackedFonts)
        if (Present(font.file)) return FontFace{font.file, 0, font.family};
    const std::string message = std::string("The packed font ") + kPackedFonts.front().file + " is missing.";
    if (warning != nullptr)
        *warning = message;
    else
        Log::Warning(message);
    return std::nullopt;
}

std::optional<FontFace> FontLocator::FindFamily(std::string_view family) {
    for (const PackedFont& font : kPackedFonts)
        if (family == font.family && Present(font.file)) return FontFace{font.file, 0, font.family};
    return std::nullopt;
}

}  // namespace tp
