/*
 * Puts changed rectangles of the OpenGL back buffer on an X11 window without swapping buffers. The
 * constructor probes once, and a test that fails returns early with _available still false, which
 * turns Show into a no-op. When the tests pass, it stores the copy function, the display and the
 * window that Show later casts back and uses. Without SDL's X11 driver both bodies do nothing
 * beyond keeping the renderer.
 */
#include "backend/SubBufferPresent.hpp"

#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/sys/Log.hpp"

namespace tp {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using CopySubBuffer = void (*)(Display* display, Window drawable, int x, int y, int width, int height);

// Matches whole space-separated words, since strstr alone would accept a longer name that contains
// the wanted one. Looking for "GLX_a" in "GLX_a_b GLX_a" rejects the first hit, which is followed
// by '_', and accepts the second.
bool HasWord(const char* list, const char* word) {
    if (list == nullptr) return false;
    const std::size_t length = std::strlen(word);
    for (const char* at = std::strstr(list, word); at != nullptr; at = std::strstr(at + 1, word)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// Mesa's CPU rasterisers name themselves so.
bool EmulatedOnCpu(const char* glRenderer) {
    if (glRenderer == nullptr) return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(glRenderer, name) != nullptr) return true;
    return false;
}

}  // namespace
#endif

SubBufferPresent::SubBufferPresent(SDL_Renderer* renderer) : _renderer(renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info;
    // SDL's "opengl" renderer draws through GLX on X11, into the window itself.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0)
        return;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_SysWMinfo wm;
    // SDL reads the caller's version from this struct, so it must be filled in before
    // SDL_GetWindowWMInfo.
    SDL_VERSION(&wm.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    using GetString = const unsigned char* (*)(unsigned int name);
    using QueryExtensions = const char* (*)(Display * display, int screen);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    void* copy = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
    if (glGetString == nullptr || extensions == nullptr || copy == nullptr) return;
    // The renderer's context is the current one once it has drawn; SDL makes it so at creation.
    const char* gpu = reinterpret_cast<const char*>(glGetString(kGlRenderer));
    if (!EmulatedOnCpu(gpu)) return;
    Display* display = wm.info.x11.display;
    // A non-null address does not prove support, because GLX may hand one out for a function the
    // display lacks; the extension list decides.
    if (!HasWord(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
    _available = true;
    _copy = copy;
    _display = display;
    _drawable = wm.info.x11.window;
    Log::Info(std::string("The GPU is emulated (") + gpu +
              "): frames are kept in the back buffer and only what changed is shown.");
#endif
}

void SubBufferPresent::Show(const std::vector<SDL_Rect>& rects, int width, int height) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!_available) return;
    // What SDL has batched reaches the back buffer first.
    SDL_RenderFlush(_renderer);
    const auto copy = reinterpret_cast<CopySubBuffer>(_copy);
    // X refuses a rectangle that leaves the window; GLX counts rows from the bottom.
    const SDL_Rect window{0, 0, width, height};
    for (const SDL_Rect& rect : rects) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rect, &window, &r)) continue;
        // The y passed is the rectangle's lower edge counted from the bottom: in a window 600
        // high, y 10 and height 20 give 600 - 10 - 20 = 570.
        copy(static_cast<Display*>(_display), _drawable, r.x, height - r.y - r.h, r.w, r.h);
    }
#else
    (void)rects;
    (void)width;
    (void)height;
#endif
}

}  // namespace tp
