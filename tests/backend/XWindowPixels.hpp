#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace tp::testing {

// What the X server shows of an SDL window, read back through Xlib (kept
// apart: Xlib's macros clash with the engine's names).
class XWindowPixels {
public:
    // Counts X errors from now on instead of letting Xlib end the program.
    // Valid() is false when the window is not an X11 one.
    explicit XWindowPixels(SDL_Window* window);
    ~XWindowPixels();
    XWindowPixels(const XWindowPixels&) = delete;
    XWindowPixels& operator=(const XWindowPixels&) = delete;

    bool Valid() const { return _display != nullptr; }
    // RGBA rows top to bottom (alpha 255), after the server has done every request.
    std::vector<std::uint8_t> Read(int width, int height) const;
    // X errors since the reader was made.
    int Errors() const;

private:
    // Xlib's (a build without X11 has none).
    void* _display = nullptr;
    [[maybe_unused]] unsigned long _window = 0;
    [[maybe_unused]] void* _oldHandler = nullptr;
};

}  // namespace tp::testing
