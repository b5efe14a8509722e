#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/RenderDevice.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace tp {

class FontLibrary;
class SpriteCache;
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
class SdlRenderDevice final : public RenderDevice {
public:
    // Draws into an in-memory surface of that many pixels; no display needed.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height,
                                                           const std::filesystem::path& assetRoot);
    // Draws with a window's renderer, which the device takes over.
    SdlRenderDevice(SDL_Renderer* renderer, const std::filesystem::path& assetRoot);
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
    // The presented frames so far.
    std::uint64_t PresentCount() const { return _presents; }
    // Whether presenting waits for the display's refresh (so the loop need not sleep).
    bool HasVsync() const { return _vsync; }
    const char* RendererName() const;

    // Pixels the last present drew again (the whole screen, or only where it changed).
    std::int64_t LastRedrawnPixels() const { return _redrawnPixels; }
    // Caches, for tests and measurements.
    const TextLineCache& TextLines() const { return *_lines; }
    const SpriteCache& Sprites() const { return *_sprites; }

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, const std::filesystem::path& assetRoot);
    // Draws the list; within `region` only (the rest of the target kept) when given.
    void Draw(const DrawList& list, const SDL_Rect* region = nullptr);
    // Draws the list within `region`, grown over any scaled copy it would cut.
    void DrawRegion(const DrawList& list, const SDL_Rect& changed);
    // A scaled or turned picture copy: remembered when the region being drawn cuts it.
    void NoteScaledCopy(const DrawCommand& command);
    void DrawImage(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void DrawRect(const DrawCommand& command);
    void PushClip(const Rect& rect);
    void PopClip();

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // headless target (owned), else nullptr
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<TextLineCache> _lines;
    std::unique_ptr<SpriteCache> _sprites;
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
    std::vector<bool> _scaledCopies;  // by command of the last list drawn: drawn as a scaled or turned copy
    std::size_t _commandIndex = 0;    // the command being drawn
};

}  // namespace tp
