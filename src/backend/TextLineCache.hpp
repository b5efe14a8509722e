#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/SdlHandles.hpp"

namespace tp {

class FontLibrary;

// Rendered lines of text, kept as textures and reused while they are drawn
// again, so a bubble that types one character a frame re-rasterises only the
// line that changed. Lines are rendered white and tinted when drawn, so a
// colour or fade animation reuses the same texture. Least recently drawn lines
// go first when the count or the pixel budget is exceeded.
class TextLineCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    struct Limits {
        std::size_t maxLines = 512;
        std::size_t maxBytes = 24u << 20;
    };

    TextLineCache(SDL_Renderer* renderer, FontLibrary& fonts, Limits limits);
    TextLineCache(SDL_Renderer* renderer, FontLibrary& fonts) : TextLineCache(renderer, fonts, Limits{}) {}

    // The line's texture; nullptr for empty text or when no font can draw it.
    const Line* Get(std::string_view font, float pixelSize, std::string_view text);
    void Clear();

    std::size_t Hits() const { return _hits; }
    std::size_t Misses() const { return _misses; }
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::string key;
        sdl::Texture texture;
        Line line;
        std::size_t bytes = 0;
    };
    void Evict();

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    Limits _limits;
    std::list<Entry> _entries;                                                // most recently drawn first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> _index;  // views into Entry::key
    std::size_t _bytes = 0;
    std::size_t _hits = 0;
    std::size_t _misses = 0;
    std::string _key;
};

}  // namespace tp
