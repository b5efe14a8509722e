#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "backend/SdlHandles.hpp"

namespace tp {

// For the software renderer: a picture drawn at another size than its raster
// is stretched once into a texture of that size, and copied 1:1 from there
// while the size holds. A 1:1 copy cut by a changed region shows exactly the
// pixels of a whole one, so a mote drifting past a stretched figure redraws the
// mote and not the whole figure, and a frame in which only things move
// stretches nothing. A size that changes every frame costs one stretch per frame,
// as drawing it stretched would.
class StretchedCopies {
public:
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Rect src;  // where the stretched picture lies in the texture
    };

    // `budgetBytes` bounds the pixels kept; past it, Get gives nothing.
    explicit StretchedCopies(SDL_Renderer* renderer, std::size_t budgetBytes = 48u << 20);

    // The part `src` of the picture numbered `serial` (its `texture`) stretched
    // to `width` x `height`, drawing with nothing of the texture's tint or blend
    // (the caller sets those on the copy); nothing when it cannot be made.
    std::optional<Copy> Get(std::uint64_t serial, SDL_Texture* texture, const SDL_Rect& src, int width,
                            int height);
    // Drops the copies not drawn for a while; call once per presented frame.
    void EndFrame();
    void Clear();

    std::size_t Size() const { return _entries.size(); }
    // Stretches made so far.
    std::size_t Stretches() const { return _stretches; }

private:
    struct Entry {
        std::uint64_t serial = 0;
        SDL_Rect src{};
        sdl::Texture texture;
        int capacityWidth = 0;  // the texture's size; the copy may use less of it
        int capacityHeight = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUse = 0;
    };
    bool Stretch(Entry& entry, SDL_Texture* texture);
    void Drop(const Entry& entry);
    std::size_t Bytes() const;

    SDL_Renderer* _renderer;
    std::size_t _budgetBytes;
    std::vector<Entry> _entries;  // a screen has a few dozen stretched pictures at most
    std::uint64_t _frame = 1;
    std::size_t _stretches = 0;
};

}  // namespace tp
