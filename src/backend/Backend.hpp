#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/SdlRenderDevice.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Vector.hpp"

namespace tp {

class LinkOpener;

inline constexpr Vec2 kDefaultWindowSize{450.0f, 800.0f};

struct BackendOptions {
    bool headless = false;            // draw into memory: no window, no sound device
    Vec2 size = kDefaultWindowSize;   // window size in points, or the headless screen in pixels
    std::filesystem::path assetRoot;  // empty: Resources::DefaultRoot()
    std::string title = "Time Parcel";
    bool sound = true;  // window only: open the sound device
};

// How the window draws.
enum class RendererKind {
    Software,     // SDL's software renderer, shown as plain window images
    Accelerated,  // SDL's choice of GPU renderer, with vsync
};

// SDL_RENDER_DRIVER (`driverVariable`, null when unset) names the renderer and
// nothing else: "software" is the same light path as a machine without a GPU.
// Unset, a GPU renderer when the machine has a graphics device.
RendererKind ChooseRenderer(const char* driverVariable, bool hasGraphicsDevice);

// What the window's events of one frame asked for besides input.
struct WindowEvents {
    bool quit = false;    // the window was closed
    bool redraw = false;  // the window was resized or uncovered: draw even if nothing changed
};

// The machine side of the game: a screen to draw on, a sound device and the
// window's input. Two forms: a resizable window, or headless (drawing into
// memory, silent, with no events of its own).
class Backend {
public:
    // Nothing (with a log line) when the window or the screen cannot be made.
    static std::unique_ptr<Backend> Create(const BackendOptions& options);
    virtual ~Backend() = default;

    virtual SdlRenderDevice& Device() = 0;
    virtual AudioMixer& Audio() = 0;
    // The system browser in the window; the log in headless runs.
    virtual LinkOpener& Links() = 0;
    virtual bool IsHeadless() const = 0;
    // The display's refresh rate in Hz (60 when it does not say, and headless).
    virtual double RefreshRate() const = 0;
    // Starts the frame's input (InputSnapshot::BeginFrame) and reads the window's
    // pending events into it. F11 toggles full screen here.
    virtual WindowEvents PumpEvents(InputSnapshot& input) = 0;
};

}  // namespace tp
