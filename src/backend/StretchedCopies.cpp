#include "backend/StretchedCopies.hpp"

#include <SDL.h>

#include <algorithm>

namespace tp {
namespace {

// Presented frames a copy is kept without being drawn: a picture still on
// screen is drawn again only when a changed region reaches it.
constexpr std::uint64_t kIdleFrames = 30;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

StretchedCopies::StretchedCopies(SDL_Renderer* renderer, std::size_t budgetBytes)
    : _renderer(renderer), _budgetBytes(budgetBytes) {}

std::optional<StretchedCopies::Copy> StretchedCopies::Get(std::uint64_t serial, SDL_Texture* texture,
                                                          const SDL_Rect& src, int width, int height) {
    if (texture == nullptr || width <= 0 || height <= 0 || src.w <= 0 || src.h <= 0) return std::nullopt;
    Entry* reusable = nullptr;
    for (Entry& entry : _entries) {
        if (entry.serial != serial || !SameRect(entry.src, src)) continue;
        if (entry.width == width && entry.height == height) {
            entry.lastUse = _frame;
            return Copy{entry.texture.get(), {0, 0, width, height}};
        }
        // Not drawn yet in this frame: the picture's size has moved on.
        if (entry.lastUse != _frame && reusable == nullptr) reusable = &entry;
    }
    if (reusable != nullptr && (reusable->capacityWidth < width || reusable->capacityHeight < height)) {
        reusable->texture.reset();
        reusable->capacityWidth = reusable->capacityHeight = 0;
    }
    if (reusable == nullptr || !reusable->texture) {
        // A little room over the size, for a picture that grows and shrinks by a few pixels.
        const int w = width + width / 16 + 1;
        const int h = height + height / 16 + 1;
        if (Bytes() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 > _budgetBytes) {
            if (reusable != nullptr) Drop(*reusable);
            return std::nullopt;
        }
        sdl::Texture made(
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!made) {
            if (reusable != nullptr) Drop(*reusable);
            return std::nullopt;
        }
        if (reusable == nullptr) reusable = &_entries.emplace_back();
        reusable->texture = std::move(made);
        reusable->capacityWidth = w;
        reusable->capacityHeight = h;
    }
    Entry& entry = *reusable;
    entry.serial = serial;
    entry.src = src;
    entry.width = width;
    entry.height = height;
    entry.lastUse = _frame;
    if (!Stretch(entry, texture)) {
        Drop(entry);
        return std::nullopt;
    }
    return Copy{entry.texture.get(), {0, 0, width, height}};
}

bool StretchedCopies::Stretch(Entry& entry, SDL_Texture* texture) {
    // A target of its own resets the clip of the one being drawn into; put it back after.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    if (SDL_SetRenderTarget(_renderer, entry.texture.get()) != 0) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // The picture's own pixels, alpha and all: the tint and the blend come with the copy.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect dst{0, 0, entry.width, entry.height};
    const bool ok = SDL_RenderCopy(_renderer, texture, &entry.src, &dst) == 0;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(_renderer, previous);
    if (previous != nullptr) SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (ok) ++_stretches;
    return ok;
}

void StretchedCopies::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](const Entry& e) { return _frame - e.lastUse > kIdleFrames; });
}

void StretchedCopies::Drop(const Entry& entry) {
    std::erase_if(_entries, [&](const Entry& e) { return &e == &entry; });
}

void StretchedCopies::Clear() {
    _entries.clear();
}

std::size_t StretchedCopies::Bytes() const {
    std::size_t bytes = 0;
    for (const Entry& e : _entries)
        bytes += static_cast<std::size_t>(e.capacityWidth) * static_cast<std::size_t>(e.capacityHeight) * 4;
    return bytes;
}

}  // namespace tp
