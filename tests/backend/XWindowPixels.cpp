/*
 * Reads a window's pixels back from the X server as RGBA and counts X errors while the reader
 * exists. The constructor takes the display and window from SDL and installs a counting error
 * handler, reading and error queries first wait for the server, and the destructor restores the
 * old handler. Without X11 support the same methods do nothing and report nothing.
 */
#include "XWindowPixels.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace tp::testing {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Global because an Xlib error handler gets no user data. Readers therefore share the count, and
// making a new one sets it back to zero.
int g_errors = 0;

int CountError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);

}  // namespace

XWindowPixels::XWindowPixels(SDL_Window* window) {
    SDL_SysWMinfo wm;
    // SDL checks this version before it fills in the structure, so it must be set first.
    SDL_VERSION(&wm.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    _display = wm.info.x11.display;
    _window = wm.info.x11.window;
    g_errors = 0;
    _oldHandler = reinterpret_cast<void*>(XSetErrorHandler(CountError));
}

XWindowPixels::~XWindowPixels() {
    // The handler was replaced only when a display was found.
    if (_display != nullptr) XSetErrorHandler(reinterpret_cast<ErrorHandler>(_oldHandler));
}

std::vector<std::uint8_t> XWindowPixels::Read(int width, int height) const {
    std::vector<std::uint8_t> rgba;
    if (_display == nullptr) return rgba;
    auto* display = static_cast<Display*>(_display);
    XSync(display, False);
    XImage* image = XGetImage(display, _window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return rgba;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)) *
                                      4u];
            // For example p = 0x336699 gives 0x33, 0x66 and 0x99.
            out[0] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
            out[1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
            out[2] = static_cast<std::uint8_t>(p & 0xFF);
            out[3] = 0xFF;
        }
    XDestroyImage(image);
    return rgba;
}

int XWindowPixels::Errors() const {
    // Errors arrive later than the requests that caused them, so waiting for the server brings in
    // the pending ones first.
    if (_display != nullptr) XSync(static_cast<Display*>(_display), False);
    return g_errors;
}

#else

XWindowPixels::XWindowPixels(SDL_Window*) {}
XWindowPixels::~XWindowPixels() = default;
std::vector<std::uint8_t> XWindowPixels::Read(int, int) const {
    return {};
}
int XWindowPixels::Errors() const {
    return 0;
}

#endif

}  // namespace tp::testing
