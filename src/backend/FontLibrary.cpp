/*
 * Finds font faces by name, opens them at whole pixel sizes and measures text with them. The
 * search for the default face starts in the constructor and is collected by the first lookup.
 * Requests then pass through Face, which settles the name, and Get, which keeps a bounded set of
 * open fonts. When no face can be used, the measuring methods return estimates.
 */
#include "backend/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sys/Background.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Utf8.hpp"

namespace tp {
namespace {

// Enough for the bubble's two sizes, the views' sizes and a resize in between.
constexpr std::size_t kMaxOpenFonts = 12;

}  // namespace

FontLibrary::FontLibrary()
    : _defaultSearch(std::async(BackgroundLaunch(), [] {
          DefaultSearch search;
          search.face = FontLocator::FindDefault(&search.warning);
          return search;
      })) {
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
FontLibrary::~FontLibrary() {
    for (OpenFont& f : _open) TTF_CloseFont(f.font);
    TTF_Quit();
}

// Sizes that round alike share one open font: 23.6 and 24.2 both give 24, while 0.3 is raised to
// 1.
int FontLibrary::RoundSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

const FontFace* FontLibrary::Face(std::string_view name) {
    if (_defaultSearch.valid()) {
        // Every lookup waits for the default: it is the fallback, and fontconfig
        // is then set up before this thread asks it anything.
        DefaultSearch search = _defaultSearch.get();
        if (!search.warning.empty()) Log::Warning(search.warning);
        if (search.face)
            Log::Info("Font: " + search.face->file + " (face " + std::to_string(search.face->index) + ")");
        else
            Log::Error(
                "No font that covers Japanese was found (install fonts-noto-cjk or set TIMEPARCEL_FONT); "
                "text is not drawn.");
        // The default lives under the empty name even when none was found. Taking the result also
        // empties the future, so this block runs once.
        _faces.emplace("", std::move(search.face));
    }
    auto it = _faces.find(name);
    if (it == _faces.end()) {
        std::optional<FontFace> face = FontLocator::FindFamily(name);
        if (!face)
            Log::Warning("Font \"" + std::string(name) + "\" is not installed; using the default font.");
        // A failed search is stored too, so a missing font is looked up and warned about once.
        it = _faces.emplace(std::string(name), std::move(face)).first;
    }
    // The address returned here identifies the face in _open and _unreadable, so stored faces must
    // not move. The fallback goes one level deep, as the empty name ends it.
    if (it->second) return &*it->second;
    return name.empty() ? nullptr : Face({});
}

// The library owns the returned font, and a later call may close it to make room, so callers
// should not hold on to it.
TTF_Font* FontLibrary::Get(std::string_view font, float pixelSize) {
    const FontFace* face = Face(font);
    if (face == nullptr) return nullptr;
    const int size = RoundSize(pixelSize);
    ++_uses;
    for (OpenFont& f : _open)
        if (f.face == face && f.size == size) {
            f.lastUse = _uses;
            return f.font;
        }
    // Recorded by face, not size: one failed open ends further attempts at other sizes, though
    // sizes already open are still found above.
    if (_unreadable.count(face) != 0) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    if (opened == nullptr) {
        Log::Error("Font " + face->file + " cannot be opened: " + TTF_GetError() +
                   "; text in it is not drawn.");
        _unreadable.insert(face);
        return nullptr;
    }
    // Light hinting keeps the strokes of CJK glyphs even without distorting their shapes.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    // The new font is already open here, so a failed open costs no cached one. At the limit, the
    // font with the smallest lastUse is closed.
    if (_open.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(_open.begin(), _open.end(), [](const OpenFont& a, const OpenFont& b) {
            return a.lastUse < b.lastUse;
        });
        TTF_CloseFont(oldest->font);
        _open.erase(oldest);
    }
    _open.push_back({face, size, opened, _uses});
    return opened;
}

float FontLibrary::MeasureWidth(std::string_view utf8, std::string_view font, float pixelSize) {
    if (utf8.empty()) return 0.0f;
    TTF_Font* f = Get(font, pixelSize);
    // Without a font nothing is drawn; a rough width still keeps layouts apart.
    if (f == nullptr) return static_cast<float>(Utf8CountChars(utf8)) * pixelSize * 0.6f;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    _scratch.assign(utf8);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, _scratch.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float FontLibrary::LineHeight(std::string_view font, float pixelSize) {
    TTF_Font* f = Get(font, pixelSize);
    // Without a font, a size of 20 gives a line height of 28.
    if (f == nullptr) return pixelSize * 1.4f;
    return static_cast<float>(TTF_FontLineSkip(f));
}

}  // namespace tp
