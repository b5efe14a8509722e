#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/math/Color.hpp"
#include "engine/render/RenderDevice.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tp {

class FontLibrary;
class SubBufferPresent;
class SpriteCache;
class StretchedCopies;
class TextLineCache;

// A picture read back from the screen: RGBA bytes, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y), origin top left; transparent black outside.
    Color At(int x, int y) const;
};

// The SDL renderer as the engine's render device: one drawing code for the
// window (accelerated with vsync when available) and for the headless form
// (the software renderer drawing into a surface in memory).
//
// Every frame redraws only where its list differs from the last one, and a
// frame in which nothing changed is not shown at all. The software renderer
// keeps its pixels between frames, so it redraws in place; other renderers'
// back buffers are undefined after a present, so the frame is composed in a
// render target texture that is copied to the window whole. A GPU emulated
// on the CPU pays for every pixel of that copy: where it can show parts of a
// back buffer it keeps instead (SubBufferPresent), it redraws in place too.
class SdlRenderDevice final : public RenderDevice {
public:
    // Where the frame is composed.
    enum class Composition {
        Auto,    // in place when the renderer keeps its pixels, else in a render target
        Target,  // always in a render target (tests of the GPU path over the software renderer)
    };
    // Draws into an in-memory surface of that many pixels; no display needed.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height,
                                                           const std::filesystem::path& assetRoot,
                                                           Composition composition = Composition::Auto);
    // Draws in software into memory and shows the changed rectangles on the page's
    // canvas, following its size (PageCanvas); nullptr unless the page asked for it.
    static std::unique_ptr<SdlRenderDevice> CreateForPageCanvas(const std::filesystem::path& assetRoot);
    // Draws with a window's renderer, which the device takes over.
    SdlRenderDevice(SDL_Renderer* renderer, const std::filesystem::path& assetRoot,
                    Composition composition = Composition::Auto);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Vec2 PixelSize() const override;
    std::optional<Vec2> SpriteSize(std::string_view path) override;
    TextMetrics& Text() override;
    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::string& pngPath) override;

    // The last presented frame as pixels (drawn again, since a window's back
    // buffer is undefined after it is shown).
    PixelImage Capture();
    // The target's pixels as they are, without drawing (headless: what the last present left).
    PixelImage ReadPixels();
    // The frames shown so far (a Present of an unchanged list shows nothing).
    std::uint64_t PresentCount() const { return _presents; }
    // Whether the last Present showed a frame.
    bool LastPresented() const { return _lastPresented; }
    // Whether the renderer says presenting waits for the display's refresh (it
    // may not: SDL's software renderer says so without waiting).
    bool HasVsync() const { return _vsync; }
    const char* RendererName() const;
    // Whether frames are composed in a render target texture.
    bool ComposesInTarget() const { return _composeInTarget; }
    // Whether frames stay in the window's back buffer and only what changed is shown.
    bool ShowsPartsOfBackBuffer() const { return _subPresent != nullptr; }

    // The next Present draws everything and shows it (the window was uncovered).
    void Invalidate() { _hasFrame = false; }
    // The renderer lost its render targets' pixels (SDL_RENDER_TARGETS_RESET).
    void OnTargetsReset();
    // The renderer lost every texture (SDL_RENDER_DEVICE_RESET).
    void OnDeviceReset();
    // Shows the last frame once more and returns how long the present took in
    // seconds: two presents in a row take a refresh each when they wait for it.
    double PresentAgain();
    // How long the last frame's own present took, in seconds.
    double LastPresentSeconds() const { return _presentSeconds; }

    // Pixels the last present drew again (the whole screen, or only where it changed).
    std::int64_t LastRedrawnPixels() const { return _redrawnPixels; }
    // Caches, for tests and measurements.
    const TextLineCache& TextLines() const { return *_lines; }
    const SpriteCache& Sprites() const { return *_sprites; }

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, const std::filesystem::path& assetRoot,
                    Composition composition);
    // The window's (or surface's) size, whatever target is set.
    Vec2 OutputSize() const;
    // A new surface and renderer for a page canvas of `size` pixels; false when none can be made.
    bool RemakePageFrame(Vec2 size);
    // A render target of the output's size; false (with a log line) when there is none.
    bool EnsureTarget(Vec2 size);
    void DropTarget();
    // Points the renderer at where frames are composed, and back at the window.
    void BeginCompose();
    void EndCompose();
    // Copies the composed frame to the window and shows it; returns the present's seconds.
    double Show();
    // Draws the list; within `region` only (the rest of the target kept) when given.
    void Draw(const DrawList& list, const SDL_Rect* region = nullptr);
    // Draws the list within `region`, grown over any scaled copy it would cut
    // (the software renderer, which pays per pixel, not per draw call).
    void DrawRegion(const DrawList& list, const SDL_Rect& changed);
    // Draws the list within all the regions at once, copies cut to them in as few
    // draw calls as the pictures allow (a GPU, which pays per draw call).
    void DrawRegionsInOnePass(const DrawList& list, const std::vector<SDL_Rect>& regions);
    // Counts what a frame draws again, and where, for the partial present.
    void NoteRedrawn(const SDL_Rect* region);
    // A command drawn as a 1:1 copy of a texture or a plain fill, ready to be cut.
    struct PlainCopy {
        SDL_Texture* texture;  // nullptr: `dst` filled with `color`
        int textureWidth, textureHeight;
        SDL_Rect src, dst;
        SDL_Color color;
    };
    std::optional<PlainCopy> PlainCopyOf(const DrawCommand& command);
    // A scaled or turned picture copy: remembered when the region being drawn cuts it.
    void NoteScaledCopy(const DrawCommand& command);
    // A picture, rect or text line, under the clip set now.
    void DrawCommandNow(const DrawCommand& command);
    // Closes the list being drawn: clips left open are warned of once, and dropped.
    void EndList();
    void DrawImage(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void DrawRect(const DrawCommand& command);
    // The innermost clip of the list being drawn, when it has one open.
    std::optional<SDL_Rect> ListClip() const;
    void PushClip(const Rect& rect);
    void PopClip();

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // headless target (owned), else nullptr
    std::filesystem::path _assetRoot;
    SDL_Texture* _target = nullptr;  // the composed frame (owned), when composing in a target
    bool _composeInTarget = false;
    bool _warnedTarget = false;
    bool _softwareSampling = false;  // the renderer samples scaled copies by where the clip starts
    bool _lastPresented = false;
    double _presentSeconds = 0.0;
    std::unique_ptr<SubBufferPresent> _subPresent;  // when the window shows parts of a kept back buffer
    bool _pageCanvas = false;                       // the surface's changes go to the page's canvas
    SDL_Window* _softwareWindow = nullptr;          // the software renderer's window: shown in parts
    std::vector<SDL_Rect> _drawnRects;              // what the frame being composed drew, when not whole
    bool _drawnWhole = true;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<TextLineCache> _lines;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<StretchedCopies> _stretched;  // software only: scaled copies made 1:1
    DrawList _last;
    struct ClipState {
        int x, y, w, h;
        bool empty;
    };
    std::vector<ClipState> _clips;
    std::size_t _baseClips = 0;  // clips of the device itself (a partial redraw's region) under the list's
    bool _retainsFrame = false;  // the target keeps its pixels between presents (software rendering)
    bool _hasFrame = false;      // a frame has been presented at the current size
    Vec2 _lastPixelSize;
    std::uint64_t _presents = 0;
    bool _vsync = false;
    bool _warnedClip = false;
    const SDL_Rect* _region = nullptr;  // the region being drawn, while Draw runs with one
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Box _cutCopies;  // the hull of the scaled copies that region cut
    std::int64_t _redrawnPixels = 0;
    std::vector<bool> _scaledCopies;    // by command of the last list drawn: drawn as a scaled or turned copy
    std::vector<SDL_Rect> _footprints;  // by command of the list being drawn in regions
    std::size_t _commandIndex = 0;      // the command being drawn
};

}  // namespace tp
