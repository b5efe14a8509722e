/*
 * Draws a software-rendered frame straight onto the page's 2D canvas. Show clips each changed
 * rectangle to the frame, converts its pixels into a scratch buffer and hands that to JavaScript,
 * which puts it at the same place on the canvas.
 */
#include "backend/PageCanvas.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

namespace tp::PageCanvas {
namespace {

// clang-format off
EM_JS(void, tp_put_canvas_rect, (const void* pixels, int width, int height, int x, int y), {
    var canvas = Module.canvas;
    var context = Module.tpCanvas2d || (Module.tpCanvas2d = canvas.getContext('2d', { alpha: false }));
    if (!context) return;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    context.putImageData(new ImageData(bytes, width, height), x, y);
});
// clang-format on

}  // namespace

bool Wanted() {
    return EM_ASM_INT({ return Module.tpDrawsInSoftware ? 1 : 0; }) != 0;
}

SDL_Point PixelSize() {
    int width = 0;
    int height = 0;
    // Callers get 0 x 0 when the canvas cannot be measured.
    if (emscripten_get_canvas_element_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS)
        return {0, 0};
    return {width, height};
}

void Show(const SDL_Surface& frame, const std::vector<SDL_Rect>& rects) {
    // The canvas takes RGBA bytes; the frame is ARGB words (BGRA bytes here),
    // opaque as the canvas is.
    static std::vector<std::uint32_t> rgba;
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    for (const SDL_Rect& rect : rects) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rect, &whole, &r)) continue;
        rgba.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
        std::uint32_t* out = rgba.data();
        for (int y = r.y; y < r.y + r.h; ++y) {
            // The pitch counts bytes and may exceed the row's pixels, so the row is found in bytes
            // before the cast.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame.pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * frame.pitch) +
                r.x;
            for (int x = 0; x < r.w; ++x) {
                // For example 0x00112233 becomes 0xFF332211, which lies in little-endian memory as
                // 11 22 33 FF: red, green, blue, opaque.
                const std::uint32_t p = row[x];
                *out++ = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        // putImageData copies the pixels before it returns, so the next rectangle can reuse the
        // buffer.
        tp_put_canvas_rect(rgba.data(), r.w, r.h, r.x, r.y);
    }
}

}  // namespace tp::PageCanvas
