#pragma once

#include <vector>

#include <SDL_rect.h>

struct SDL_Surface;

namespace tp {

// The page's 2D canvas, in a browser whose WebGL draws on the CPU (SwiftShader,
// llvmpipe). There every frame presented through WebGL costs a copy and a
// composite of the whole canvas, even when a mote moved; so the game draws in
// software into memory and puts only the changed rectangles on a 2D canvas,
// which the browser composites only where it changed. The page makes the choice
// (it has to, before the canvas gets a context); nowhere else is it wanted.
namespace PageCanvas {

// Whether the page asked for software drawing onto its 2D canvas.
bool Wanted();
// The canvas's size in device pixels; 0 x 0 when there is none.
SDL_Point PixelSize();
// Puts these rectangles of `frame` (ARGB8888, as big as the canvas) on the canvas.
void Show(const SDL_Surface& frame, const std::vector<SDL_Rect>& rects);

}  // namespace PageCanvas
}  // namespace tp
