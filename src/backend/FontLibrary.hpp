#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/FontLocator.hpp"
#include "engine/render/RenderDevice.hpp"

typedef struct _TTF_Font TTF_Font;

namespace tp {

// The fonts of the game, opened through SDL_ttf at whole pixel sizes, and the
// text measurements the engine lays out with. A font name that the system does
// not have falls back to the default (Japanese-capable) font.
//
// The default font is a CJK face of many megabytes, slow to open at each size.
// When it is Noto Sans CJK JP, a text it would draw that has only Latin
// characters is drawn with the game's own cut of that face's Latin glyphs
// (assets/Fonts/TimeParcelLatin.otf): the same pixels, and a screen in English
// never opens the CJK face; a Japanese one opens it at its first text.
class FontLibrary final : public TextMetrics {
public:
    // Starts looking for the default font on a helper thread (fontconfig takes
    // several milliseconds to load its configuration), so that the search runs
    // while the window opens; the first use of a font waits for it. The Latin
    // face comes from the shipped assets.
    FontLibrary();
    // With that Latin face instead (nothing: every text in the default font).
    explicit FontLibrary(std::optional<std::filesystem::path> latinFace);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    float MeasureWidth(std::string_view utf8, std::string_view font, float pixelSize) override;
    float LineHeight(std::string_view font, float pixelSize) override;

    // The font at that size for drawing `text` (the Latin face where it will
    // do); nullptr when the system has no usable font. The pointer is valid
    // until the next call (a few sizes are kept open).
    TTF_Font* Get(std::string_view font, float pixelSize, std::string_view text = {});
    // Whether the default CJK face has been opened at any size yet.
    bool OpenedDefaultFace() const { return _openedDefault; }
    // Text is drawn and measured at whole pixel sizes (at least 1).
    static int RoundSize(float pixelSize);

private:
    const FontFace* Face(std::string_view name);
    TTF_Font* Open(const FontFace* face, int size);
    // The Latin face at that size when it has every character of `text`.
    TTF_Font* LatinFor(std::string_view text, int size);

    struct OpenFont {
        const FontFace* face;
        int size;
        TTF_Font* font;
        std::uint64_t lastUse;
    };
    struct DefaultSearch {
        std::optional<FontFace> face;
        std::string warning;
    };
    std::future<DefaultSearch> _defaultSearch;
    std::map<std::string, std::optional<FontFace>, std::less<>> _faces;  // by name; "" is the default
    std::vector<OpenFont> _open;
    std::set<const FontFace*> _unreadable;  // a damaged file stays damaged: tried and reported once
    std::uint64_t _uses = 0;
    std::optional<FontFace> _latin;          // stands in for the default face where it can
    std::optional<std::string> _latinBytes;  // its file, read once; the open fonts read from it
    bool _latinChecked = false;              // whether the default face is the one the Latin cut came from
    bool _latinUsable = false;
    bool _openedDefault = false;
    std::string _scratch;  // SDL_ttf wants terminated strings
};

}  // namespace tp
