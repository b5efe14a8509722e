#include "backend/FontLocator.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/sys/Log.hpp"

namespace tp {
namespace {

// A page has no system fonts: the first is the one packed with it (cut to the
// characters the game's texts use); the test programs, which run under node on
// the machine's own files, find the whole font where Debian installs it.
struct PackedFont {
    const char* file;
    int index;
    const char* family;
};
constexpr std::array kPackedFonts = {
    PackedFont{"/fonts/NotoSansCJKjp-Regular.otf", 0, "Noto Sans CJK JP"},
    PackedFont{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP"},
};

bool Present(const char* file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::optional<FontFace> FontLocator::FindDefault(std::string* warning) {
    auto report = [warning](const std::string& message) {
        if (warning != nullptr)
            *warning = message;
        else
            Log::Warning(message);
    };
    if (const char* env = std::getenv("TIMEPARCEL_FONT"); env != nullptr && *env != '\0') {
        if (Present(env)) return FontFace{env, 0, {}};
        // No fontconfig here to look a family up: only a file can be named.
        report(std::string("TIMEPARCEL_FONT=") + env + " is no font file; using the packed font.");
    }
    for (const PackedFont& font : kPackedFonts)
        if (Present(font.file)) return FontFace{font.file, font.index, font.family};
    report(std::string("The packed font ") + kPackedFonts.front().file + " is missing.");
    return std::nullopt;
}

std::optional<FontFace> FontLocator::FindFamily(std::string_view family) {
    for (const PackedFont& font : kPackedFonts)
        if (family == font.family && Present(font.file)) return FontFace{font.file, font.index, font.family};
    return std::nullopt;
}

}  // namespace tp
