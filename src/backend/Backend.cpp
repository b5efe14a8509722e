#include "backend/Backend.hpp"

#include <SDL.h>

#include <cstdlib>

#include "backend/PointerInput.hpp"
#include "backend/SdlHandles.hpp"
#include "backend/SdlMixer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/LinkOpener.hpp"
#include "engine/sys/Log.hpp"

namespace tp {
namespace {

// The system browser, through SDL.
class SdlLinkOpener final : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) {
            Log::Info("Link opened: " + url);
            return true;
        }
        Log::Warning("Link not opened (" + std::string(SDL_GetError()) + "): " + url);
        return false;
    }
};

// Keeps SDL's core alive for one backend; subsystems are counted by SDL itself.
class SdlCore {
public:
    explicit SdlCore(Uint32 subsystems) : _subsystems(subsystems) {
        // The app handles SIGINT/SIGTERM itself, in both forms alike.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // X11's input method reads the locale's whole compose table (thousands of
        // lines, a tenth of the start) as the video starts. The game takes no
        // typed text, so it gets an empty one, for this call only: a browser it
        // opens later keeps the player's compose keys.
        const bool noCompose = (subsystems & SDL_INIT_VIDEO) != 0 && std::getenv("XCOMPOSEFILE") == nullptr;
        if (noCompose) ::setenv("XCOMPOSEFILE", "/dev/null", 1);
        _ok = SDL_InitSubSystem(subsystems) == 0;
        if (noCompose) ::unsetenv("XCOMPOSEFILE");
    }
    ~SdlCore() {
        if (_ok) SDL_QuitSubSystem(_subsystems);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlCore(const SdlCore&) = delete;
    SdlCore& operator=(const SdlCore&) = delete;
    bool Ok() const { return _ok; }

private:
    Uint32 _subsystems;
    bool _ok = false;
};

constexpr double kFallbackRefreshRate = 60.0;

// Whether a GPU is there to accelerate drawing. Without one, "accelerated"
// OpenGL is Mesa on the CPU, which starts ~100 ms slower than SDL's software
// renderer and draws this game's few quads no faster.
bool HasGraphicsDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

// SDL's software renderer by its place in the driver list; -1 (any) when not listed.
int SoftwareDriverIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, "software") == 0) return i;
    }
    return -1;
}

std::filesystem::path AssetRoot(const BackendOptions& options) {
    return options.assetRoot.empty() ? Resources::DefaultRoot() : options.assetRoot;
}

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(std::unique_ptr<SdlRenderDevice> device, const std::filesystem::path& assetRoot)
        : _device(std::move(device)), _mixer(assetRoot) {}
    SdlRenderDevice& Device() override { return *_device; }
    AudioMixer& Audio() override { return _mixer; }
    LinkOpener& Links() override { return _links; }
    bool IsHeadless() const override { return true; }
    double RefreshRate() const override { return kFallbackRefreshRate; }
    WindowEvents PumpEvents(InputSnapshot& input) override {
        input.BeginFrame();
        return {};
    }

private:
    SdlCore _core{0};
    std::unique_ptr<SdlRenderDevice> _device;
    SilentMixer _mixer;
    LogLinkOpener _links;
};

class WindowBackend final : public Backend {
public:
    WindowBackend() = default;
    ~WindowBackend() override {
        // Sound and textures go before the window they belong to.
        _mixer.reset();
        _device.reset();
        _window.reset();
    }
    bool Open(const BackendOptions& options);
    SdlRenderDevice& Device() override { return *_device; }
    AudioMixer& Audio() override { return *_mixer; }
    LinkOpener& Links() override { return _links; }
    bool IsHeadless() const override { return false; }
    double RefreshRate() const override;
    WindowEvents PumpEvents(InputSnapshot& input) override;

private:
    Vec2 PixelsPerPoint() const;
    void ToggleFullScreen();

    SdlCore _core{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    sdl::Window _window;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<AudioMixer> _mixer;
    PointerInput _pointer;
    SdlLinkOpener _links;
};

bool WindowBackend::Open(const BackendOptions& options) {
    if (!_core.Ok()) {
        Log::Error(std::string("No display for the game window (") + SDL_GetError() +
                   "); run with --headless to play without one.");
        return false;
    }
    // Pictures are drawn flat, in order: a depth buffer would only take memory
    // the size of the window (a phone's is some 12 MB).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const bool accelerated =
        ChooseRenderer(SDL_getenv("SDL_RENDER_DRIVER"), HasGraphicsDevice()) == RendererKind::Accelerated;
    auto createWindow = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(options.size.x), static_cast<int>(options.size.y),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    if (accelerated) {
        // Mesa's CPU rasteriser wakes a thread per core for every draw; a frame of
        // a few changed rectangles costs more in wake-ups than it gains (on 15
        // cores: 9.5 % of a core while a page types, against 6 % with two).
        // Only that rasteriser reads it, when the window's GL is first set up;
        // a value the user set stands.
        setenv("LP_NUM_THREADS", "2", 0);
        // A GL renderer given a window made without GL makes the window again; in
        // a page that resizes the canvas, and its drawing buffer, three more times.
        _window.reset(createWindow(SDL_WINDOW_OPENGL));
    }
    if (!_window) _window.reset(createWindow(0));
    if (!_window) {
        Log::Error(std::string("The game window cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = nullptr;
    if (accelerated) {
        renderer =
            SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr)
            Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software.");
    }
    // A page whose WebGL draws on the CPU shows software frames on its 2D canvas.
    if (renderer == nullptr) _device = SdlRenderDevice::CreateForPageCanvas(AssetRoot(options));
    if (renderer == nullptr && !_device) {
        // Without a GPU, SDL would still try OpenGL on the CPU to present the
        // software frames: slower to start and heavier than plain X11 images.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Named by index: a driver hint other than "software" must not steer this one.
        renderer = SDL_CreateRenderer(_window.get(), SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) {
            Log::Error(std::string("The game window has no renderer: ") + SDL_GetError());
            return false;
        }
    }
    if (!_device) _device = std::make_unique<SdlRenderDevice>(renderer, AssetRoot(options));
    Log::Info(std::string("Renderer: ") + _device->RendererName() + (_device->HasVsync() ? " (vsync)" : ""));
    _mixer = options.sound ? OpenSound(AssetRoot(options)) : std::make_unique<SilentMixer>();
    return true;
}

double WindowBackend::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kFallbackRefreshRate;
    return mode.refresh_rate;
}

Vec2 WindowBackend::PixelsPerPoint() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    const Vec2 pixels = _device->PixelSize();
    if (w <= 0 || h <= 0) return {1.0f, 1.0f};
    return {pixels.x / static_cast<float>(w), pixels.y / static_cast<float>(h)};
}

void WindowBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Full screen cannot be toggled: ") + SDL_GetError());
}

WindowEvents WindowBackend::PumpEvents(InputSnapshot& input) {
    WindowEvents result;
    const Vec2 scale = PixelsPerPoint();
    const Vec2 pixels = _device->PixelSize();
    auto point = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                result.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        result.quit = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        result.redraw = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                _device->OnTargetsReset();
                result.redraw = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                _device->OnDeviceReset();
                result.redraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                _pointer.Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::MouseDown
                                                              : PointerEvent::Kind::MouseUp,
                                point(e.button.x, e.button.y), 0});
                break;
            case SDL_MOUSEMOTION:
                _pointer.Queue({PointerEvent::Kind::MouseMove, point(e.motion.x, e.motion.y), 0});
                break;
            case SDL_MOUSEWHEEL: {
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                _pointer.Queue(
                    {PointerEvent::Kind::Wheel, {e.wheel.preciseX * sign, e.wheel.preciseY * sign}, 0});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::FingerDown
                                                : e.type == SDL_FINGERUP ? PointerEvent::Kind::FingerUp
                                                                         : PointerEvent::Kind::FingerMove;
                _pointer.Queue({kind, {e.tfinger.x * pixels.x, e.tfinger.y * pixels.y}, e.tfinger.fingerId});
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat != 0) break;
                switch (e.key.keysym.sym) {
                    case SDLK_SPACE:
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        _pointer.Queue({PointerEvent::Kind::KeyTap, {}, 0});
                        break;
                    case SDLK_ESCAPE:
                        _pointer.Queue({PointerEvent::Kind::Escape, {}, 0});
                        break;
                    case SDLK_F11:
                        ToggleFullScreen();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    _pointer.BuildFrame(input, pixels.y);
    return result;
}

}  // namespace

RendererKind ChooseRenderer(const char* driverVariable, bool hasGraphicsDevice) {
    if (driverVariable == nullptr || *driverVariable == '\0')
        return hasGraphicsDevice ? RendererKind::Accelerated : RendererKind::Software;
    return SDL_strcasecmp(driverVariable, "software") == 0 ? RendererKind::Software
                                                           : RendererKind::Accelerated;
}

std::unique_ptr<Backend> Backend::Create(const BackendOptions& options) {
    if (options.headless) {
        auto device = SdlRenderDevice::CreateHeadless(static_cast<int>(options.size.x),
                                                      static_cast<int>(options.size.y), AssetRoot(options));
        if (!device) return nullptr;
        return std::make_unique<HeadlessBackend>(std::move(device), AssetRoot(options));
    }
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->Open(options)) return nullptr;
    return backend;
}

}  // namespace tp
