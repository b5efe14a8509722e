#include "backend/SubBufferPresent.hpp"

#include <SDL.h>
#include <emscripten.h>

#include "engine/sys/Log.hpp"

namespace tp {

SubBufferPresent::SubBufferPresent(SDL_Renderer* renderer) : _renderer(renderer) {
    // The page asks the canvas to preserve its drawing buffer and says whether it does.
    _available = EM_ASM_INT({ return Module.tpCanvasKeepsPixels ? 1 : 0; }) != 0;
    if (_available) Log::Info("The canvas keeps its pixels: frames redraw only what changed.");
}

void SubBufferPresent::Show(const std::vector<SDL_Rect>&, int, int) const {
    if (!_available) return;
    // The browser shows the canvas when the frame's callback returns; what SDL
    // has batched must reach it by then.
    SDL_RenderFlush(_renderer);
}

}  // namespace tp
