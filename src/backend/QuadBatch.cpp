/*
 * Gathers rectangles as textured or plain quads and hands them to SDL as one triangle list. Both
 * Add methods clip first, then call Use, which flushes if the texture or blending differs, and
 * only then append their corners. The destructor flushes too, so the renderer and the queued
 * texture must still exist then.
 */
#include "backend/QuadBatch.hpp"

namespace tp {

void QuadBatch::AddCopy(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_Rect& src,
                        const SDL_Rect& dst, SDL_Color color, const SDL_Rect& cut) {
    SDL_Rect inside;
    if (texture == nullptr || textureWidth <= 0 || textureHeight <= 0 ||
        !SDL_IntersectRect(&dst, &cut, &inside))
        return;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Use(texture, blend);
    // Whole pixels of a 1:1 copy: the cut moves the source by as many texels,
    // and each pixel samples the texel it did uncut, as SDL_RenderCopy maps it.
    const int x = src.x + (inside.x - dst.x);
    const int y = src.y + (inside.y - dst.y);
    // Texture coordinates are fractions of the whole texture. With dst.x 10, a cut starting at 14
    // and src.x 32, x is 36, and in a texture 64 wide u0 is 36 / 64 = 0.5625.
    const float w = static_cast<float>(textureWidth);
    const float h = static_cast<float>(textureHeight);
    AddQuad(inside, color, static_cast<float>(x) / w, static_cast<float>(y) / h,
            static_cast<float>(x + inside.w) / w, static_cast<float>(y + inside.h) / h);
}

void QuadBatch::AddFill(const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& cut) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&dst, &cut, &inside)) return;
    Use(nullptr, blend);
    AddQuad(inside, color, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Flush draws with the stored texture and blending, so it must run before they are replaced.
void QuadBatch::Use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!_vertices.empty() && (texture != _texture || blend != _blend)) Flush();
    _texture = texture;
    _blend = blend;
}

// Corners go clockwise from the top left and form two triangles sharing a diagonal. For the second
// quad first is 4, giving indices 4 5 6 and 4 6 7.
void QuadBatch::AddQuad(const SDL_Rect& at, SDL_Color color, float u0, float v0, float u1, float v1) {
    const int first = static_cast<int>(_vertices.size());
    const float x0 = static_cast<float>(at.x);
    const float y0 = static_cast<float>(at.y);
    const float x1 = static_cast<float>(at.x + at.w);
    const float y1 = static_cast<float>(at.y + at.h);
    _vertices.push_back({{x0, y0}, color, {u0, v0}});
    _vertices.push_back({{x1, y0}, color, {u1, v0}});
    _vertices.push_back({{x1, y1}, color, {u1, v1}});
    _vertices.push_back({{x0, y1}, color, {u0, v1}});
    for (int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
}

void QuadBatch::Flush() {
    if (_vertices.empty()) return;
    // Untextured geometry blends as the renderer's draw mode says.
    if (_texture == nullptr) SDL_SetRenderDrawBlendMode(_renderer, _blend);
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

}  // namespace tp
