#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/RasterDiskCache.hpp"
#include "backend/SdlHandles.hpp"
#include "engine/math/Vector.hpp"
#include "engine/resources/Resources.hpp"

namespace tp {

// The pictures of the game as textures. PNG pictures are loaded once. SVG
// pictures are rasterised at the size they are drawn, rounded up to a size
// step (about 19 % apart) so that a picture drawn at a steady size is
// rasterised once and a scale animation only a few times; the rasters of a
// window size are dropped when the window's pixel size changes. Rasters are
// also kept on disk (RasterDiskCache), so a later start reads them instead of
// rasterising. A missing or unreadable picture is logged once and draws nothing.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;  // texture pixels
        int height = 0;
        std::uint64_t serial = 0;  // new for every texture made, never reused
    };

    // Keeps its rasters in the user's cache folder (RasterDiskCache::DefaultFolder).
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetRoot);
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, RasterDiskCache disk);

    // SVG: its size in its own units (the viewBox, else width and height); PNG: pixels.
    std::optional<Vec2> NaturalSize(std::string_view path);
    // A texture for drawing the picture over a box of that many pixels; nullptr when missing.
    const Picture* Get(std::string_view path, float pixelWidth, float pixelHeight);
    // Forgets every SVG raster (the window's scale changed).
    void DropRasters();
    // Drops SVG rasters not drawn for a while; call once per presented frame.
    void EndFrame();

    // SVG rasters made so far, rasterised or read from disk (a new raster may
    // change how an unchanged picture looks).
    int RasterCount() const { return _rasterCount; }
    // Of those, the ones rasterised here rather than read from disk.
    int RasterisedCount() const { return _rasterisedCount; }
    const RasterDiskCache& Disk() const { return _disk; }
    // Rounds a needed raster width up to its size step.
    static int RasterWidthFor(float pixelWidth);

private:
    struct Raster {
        sdl::Texture texture;
        Picture picture;
        std::uint64_t lastUse = 0;
    };
    struct Entry {
        bool available = false;
        bool svg = false;
        Vec2 natural;
        std::string svgText;  // SVG source, kept to rasterise again
        std::uint64_t contentHash = 0;
        sdl::Texture pngTexture;
        Picture png;
        std::map<int, Raster> rasters;  // SVG rasters by width
        int lastExactWidth = 0;         // the width last asked for, in whole pixels
        int steadyFrames = 0;           // frames in a row it has been asked for
    };
    Entry& Load(std::string_view path);
    const Picture* Rasterise(std::string_view path, Entry& entry, int width);
    const Picture* AddRaster(Entry& entry, int width, sdl::Surface surface);

    SDL_Renderer* _renderer;
    Resources _resources;
    RasterDiskCache _disk;
    std::map<std::string, Entry, std::less<>> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _lastSerial = 0;
    int _rasterCount = 0;
    int _rasterisedCount = 0;
};

// The size an SVG document declares in its own units: its viewBox, else width
// and height in px (or plain numbers). Nothing when neither is readable.
std::optional<Vec2> ParseSvgSize(std::string_view svg);

}  // namespace tp
