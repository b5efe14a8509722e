#pragma once

#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;

namespace tp {

// Shows parts of an OpenGL window's back buffer without swapping it, so the
// back buffer keeps the frame and the next one redraws only what changed.
// Only where the GPU is emulated on the CPU: there every copied pixel costs,
// and showing a still screen's few changed rectangles instead of the whole
// window is most of the saving. A real GPU swaps whole frames tear-free for
// next to nothing, and keeps that.
class SubBufferPresent {
public:
    // Available() is false for any other renderer, window system or GPU.
    explicit SubBufferPresent(SDL_Renderer* renderer);

    bool Available() const { return _copy != nullptr; }
    // Shows these rectangles (top-left origin) of an output `width` x `height` pixels.
    void Show(const std::vector<SDL_Rect>& rects, int width, int height) const;

private:
    SDL_Renderer* _renderer;
    void* _copy = nullptr;  // glXCopySubBufferMESA
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

}  // namespace tp
