#pragma once

#include <vector>

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

namespace tp {

// Copies of whole pixels, each cut to a rectangle, drawn in as few calls as
// their textures allow: a GPU pays for every draw call far more than for the
// pixels of a small one. Copies of one texture in a row share a call; a change
// of texture, of blending or of the renderer's clip draws what is queued first.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~QuadBatch() { Flush(); }
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // The part within `cut` of a 1:1 copy of `src` (of a texture `textureWidth` x
    // `textureHeight`) to `dst`, tinted by `color`, blended as the texture says.
    void AddCopy(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_Rect& src,
                 const SDL_Rect& dst, SDL_Color color, const SDL_Rect& cut);
    // The part within `cut` of `dst`, filled with `color`.
    void AddFill(const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& cut);
    // Draws what is queued.
    void Flush();

private:
    void Use(SDL_Texture* texture, SDL_BlendMode blend);
    void AddQuad(const SDL_Rect& at, SDL_Color color, float u0, float v0, float u1, float v1);

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace tp
