/*
 * Turns text into textures and keeps them in a list ordered by last use, with a hash index into
 * it. Get moves a hit to the front; a miss is rendered, uploaded and put in front, then Evict
 * trims from the back. A returned Line lives in its list node, so it is valid until that entry is
 * evicted or Clear runs.
 */
#include "backend/TextLineCache.hpp"

#include "backend/FontLibrary.hpp"
#include "engine/sys/Log.hpp"

namespace tp {

TextLineCache::TextLineCache(SDL_Renderer* renderer, FontLibrary& fonts, Limits limits)
    : _renderer(renderer), _fonts(fonts), _limits(limits) {}

const TextLineCache::Line* TextLineCache::Get(std::string_view font, float pixelSize, std::string_view text) {
    if (text.empty()) return nullptr;
    const int size = FontLibrary::RoundSize(pixelSize);
    _key.assign(font);
    // The separator keeps the parts from running together: size 1 with text "23" must not equal
    // size 12 with text "3".
    _key += '\x1f';
    _key += std::to_string(size);
    _key += '\x1f';
    _key.append(text);
    if (auto it = _index.find(_key); it != _index.end()) {
        ++_hits;
        // Splicing relinks the node without moving it, so the index's iterators and key views stay
        // valid.
        _entries.splice(_entries.begin(), _entries, it->second);
        return &it->second->line;
    }
    ++_misses;
    TTF_Font* ttf = _fonts.Get(font, pixelSize, text);
    if (ttf == nullptr) return nullptr;
    const std::string terminated(text);
    sdl::Surface surface(TTF_RenderUTF8_Blended(ttf, terminated.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        Log::Warning(std::string("A line of text cannot be drawn: ") + TTF_GetError());
        return nullptr;
    }
    sdl::Texture texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Log::Warning(std::string("A line of text cannot be made a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Entry entry;
    entry.key = _key;
    entry.line = {texture.get(), surface->w, surface->h};
    entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4u;
    entry.texture = std::move(texture);
    _bytes += entry.bytes;
    _entries.push_front(std::move(entry));
    // The view must point into the stored entry, as _key is overwritten by the next Get.
    _index.emplace(_entries.front().key, _entries.begin());
    Evict();
    return &_entries.front().line;
}

void TextLineCache::Evict() {
    // The newest line always stays, however large.
    while (_entries.size() > 1 && (_entries.size() > _limits.maxLines || _bytes > _limits.maxBytes)) {
        Entry& last = _entries.back();
        _bytes -= last.bytes;
        // Goes before pop_back, which frees the string the index key views.
        _index.erase(last.key);
        _entries.pop_back();
    }
}

void TextLineCache::Clear() {
    _index.clear();
    _entries.clear();
    _bytes = 0;
}

}  // namespace tp
