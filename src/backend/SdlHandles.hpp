/*
 * Gives SDL, SDL_ttf and SDL_mixer objects a single owner that frees them with the matching
 * library call when its handle is reset or destroyed.
 */
#pragma once

// Owning handles of SDL objects. Internal to the backend: only backend sources include this.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace tp::sdl {

// Overloads pick the call by pointer type; being stateless, it typically adds no size to a handle.
struct Deleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    // This also frees the renderer's textures, so Texture handles must be released before their
    // Renderer.
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
};

using Window = std::unique_ptr<SDL_Window, Deleter>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter>;
using Texture = std::unique_ptr<SDL_Texture, Deleter>;
using Surface = std::unique_ptr<SDL_Surface, Deleter>;
using Font = std::unique_ptr<TTF_Font, Deleter>;
using Chunk = std::unique_ptr<Mix_Chunk, Deleter>;

}  // namespace tp::sdl
