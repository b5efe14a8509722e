#include "backend/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/resources/Resources.hpp"
#include "engine/sys/Background.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Utf8.hpp"

namespace tp {
namespace {

// Enough for the bubble's two sizes, the views' sizes and a resize in between.
constexpr std::size_t kMaxOpenFonts = 12;
// Sizes of one face open side by side before a new size re-sizes one of them.
constexpr int kSizesBeforeResizing = 4;
// The family whose Latin glyphs the shipped Latin face holds.
constexpr const char* kLatinCutOf = "Noto Sans CJK JP";

// Reads one UTF-8 code point and steps past it; a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(Resources::DefaultRoot() / "Fonts" / "TimeParcelLatin.otf") {}

FontLibrary::FontLibrary(std::optional<std::filesystem::path> latinFace)
    : _defaultSearch(std::async(BackgroundLaunch(), [] {
          DefaultSearch search;
          search.face = FontLocator::FindDefault(&search.warning);
          return search;
      })) {
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    if (latinFace) _latin = FontFace{latinFace->string(), 0, kLatinCutOf};
}

FontLibrary::~FontLibrary() {
    for (OpenFont& f : _open) TTF_CloseFont(f.font);
    TTF_Quit();
}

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
        _faces.emplace("", std::move(search.face));
    }
    auto it = _faces.find(name);
    if (it == _faces.end()) {
        std::optional<FontFace> face = FontLocator::FindFamily(name);
        if (!face)
            Log::Warning("Font \"" + std::string(name) + "\" is not installed; using the default font.");
        it = _faces.emplace(std::string(name), std::move(face)).first;
    }
    if (it->second) return &*it->second;
    return name.empty() ? nullptr : Face({});
}

TTF_Font* FontLibrary::Get(std::string_view font, float pixelSize, std::string_view text) {
    const FontFace* face = Face(font);
    if (face == nullptr) return nullptr;
    const int size = RoundSize(pixelSize);
    if (font.empty())
        if (TTF_Font* latin = LatinFor(text, size)) return latin;
    return Open(face, size);
}

TTF_Font* FontLibrary::LatinFor(std::string_view text, int size) {
    if (!_latinChecked) {
        _latinChecked = true;
        // The cut matches the default face only when it is the face it was cut from
        // (not a font the player chose, nor another Japanese font).
        const auto& standard = _faces.find("")->second;
        const char* chosen = std::getenv("TIMEPARCEL_FONT");
        _latinUsable =
            _latin && standard && standard->family == kLatinCutOf && (chosen == nullptr || *chosen == '\0');
    }
    if (!_latinUsable) return nullptr;
    TTF_Font* latin = Open(&*_latin, size);
    if (latin == nullptr) {
        _latinUsable = false;  // reported once by Open; the default face draws everything
        return nullptr;
    }
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x20 && cp < 0x7F) continue;
        if (cp < 0x20 || TTF_GlyphIsProvided32(latin, static_cast<Uint32>(cp)) == 0) return nullptr;
    }
    return latin;
}

TTF_Font* FontLibrary::Open(const FontFace* face, int size) {
    ++_uses;
    for (OpenFont& f : _open)
        if (f.face == face && f.size == size) {
            f.lastUse = _uses;
            return f.font;
        }
    if (_unreadable.count(face) != 0) return nullptr;
    // A text whose size animates (a bubble popping out) asks for a new size every
    // frame, and the CJK face takes milliseconds to open each time: past a few
    // sizes of a face, its least used one is set to the new size instead.
    OpenFont* leastUsed = nullptr;
    int sizesOfFace = 0;
    for (OpenFont& f : _open)
        if (f.face == face) {
            ++sizesOfFace;
            if (leastUsed == nullptr || f.lastUse < leastUsed->lastUse) leastUsed = &f;
        }
    if (sizesOfFace >= kSizesBeforeResizing && TTF_SetFontSize(leastUsed->font, size) == 0) {
        leastUsed->size = size;
        leastUsed->lastUse = _uses;
        return leastUsed->font;
    }
    TTF_Font* opened = nullptr;
    if (_latin && face == &*_latin) {
        // Small enough to keep in memory, where a size opens in a tenth of a
        // millisecond instead of two through the file's many small reads (and a
        // growing bubble asks for a new size every frame).
        if (!_latinBytes) _latinBytes = ReadWholeFile(face->file).value_or(std::string());
        SDL_RWops* rw = _latinBytes->empty()
                            ? nullptr
                            : SDL_RWFromConstMem(_latinBytes->data(), static_cast<int>(_latinBytes->size()));
        if (rw != nullptr) opened = TTF_OpenFontIndexRW(rw, 1, size, face->index);
    } else {
        opened = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    }
    if (opened == nullptr) {
        Log::Error("Font " + face->file + " cannot be opened: " + TTF_GetError() +
                   "; text in it is not drawn.");
        _unreadable.insert(face);
        return nullptr;
    }
    if (const auto it = _faces.find(""); it != _faces.end() && it->second && face == &*it->second)
        _openedDefault = true;
    // Light hinting keeps the strokes of CJK glyphs even without distorting their shapes.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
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
    TTF_Font* f = Get(font, pixelSize, utf8);
    // Without a font nothing is drawn; a rough width still keeps layouts apart.
    if (f == nullptr) return static_cast<float>(Utf8CountChars(utf8)) * pixelSize * 0.6f;
    _scratch.assign(utf8);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, _scratch.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float FontLibrary::LineHeight(std::string_view font, float pixelSize) {
    // The Latin cut keeps the metrics of the face it was cut from.
    TTF_Font* f = Get(font, pixelSize, " ");
    if (f == nullptr) return pixelSize * 1.4f;
    return static_cast<float>(TTF_FontLineSkip(f));
}

}  // namespace tp
