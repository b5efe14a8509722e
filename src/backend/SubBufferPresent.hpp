#pragma once

#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;

namespace tp {

// Shows a frame drawn into a window's back buffer that keeps it, so that the
// next frame redraws only what changed instead of copying a whole composed
// frame to the window. On X11 only where OpenGL is emulated on the CPU (every
// copied pixel costs there; a real GPU swaps whole frames tear-free for next to
// nothing and keeps that): parts of the back buffer are shown without a swap.
// In a browser: when the page got a canvas that preserves its drawing buffer.
class SubBufferPresent {
public:
    // Available() is false for any other renderer, window system or GPU.
    explicit SubBufferPresent(SDL_Renderer* renderer);

    bool Available() const { return _available; }
    // Shows these rectangles (top-left origin) of an output `width` x `height` pixels.
    void Show(const std::vector<SDL_Rect>& rects, int width, int height) const;

private:
    SDL_Renderer* _renderer;
    bool _available = false;
    // X11's: glXCopySubBufferMESA, the display and the window.
    [[maybe_unused]] void* _copy = nullptr;
    [[maybe_unused]] void* _display = nullptr;
    [[maybe_unused]] unsigned long _drawable = 0;
};

}  // namespace tp
