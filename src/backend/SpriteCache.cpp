#include "backend/SpriteCache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "backend/FreedMemory.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/NumberText.hpp"

namespace tp {
namespace {

constexpr int kMaxRasterWidth = 4096;
// A raster not drawn for this many frames (10 s at 60 Hz) gives its memory back.
constexpr std::uint64_t kRasterIdleFrames = 600;
// Draws at one size in a row before a picture gets a raster of exactly that size.
constexpr int kSteadyDrawsForExactRaster = 3;

std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
    float value = 0.0f;
    const NumberParse read = ParseFloat(text, value);
    if (!read.ok || !std::isfinite(value)) return std::nullopt;
    const std::string_view unit = text.substr(static_cast<std::size_t>(read.end - text.data()));
    if (!unit.empty() && unit != "px") return std::nullopt;  // %, em, mm: leave it to the viewBox
    return value;
}

// The value of attribute `name` inside the opening tag, quotes stripped.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        const bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                          tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        std::size_t p = pos + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const std::size_t close = tag.find(quote, p + 1);
                if (close == std::string_view::npos) return std::nullopt;
                return tag.substr(p + 1, close - p - 1);
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// Part of every disk cache key: another SDL_image may rasterise the same SVG differently.
std::uint64_t RasteriserStamp() {
    const SDL_version* v = IMG_Linked_Version();
    const std::string version = "SDL_image " + std::to_string(v->major) + "." + std::to_string(v->minor) +
                                "." + std::to_string(v->patch);
    return RasterDiskCache::HashContent(version) * 0x9e3779b97f4a7c15ull;
}

sdl::Surface CutToWidth(SDL_Surface& raster, int width) {
    sdl::Surface cut(SDL_CreateRGBSurfaceWithFormat(0, width, raster.h, 32, raster.format->format));
    if (!cut) return nullptr;
    SDL_SetSurfaceBlendMode(&raster, SDL_BLENDMODE_NONE);
    const SDL_Rect part{0, 0, width, raster.h};
    if (SDL_BlitSurface(&raster, &part, cut.get(), nullptr) != 0) return nullptr;
    return cut;
}

}  // namespace

std::optional<Vec2> ParseSvgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(start, end - start);
    if (const auto box = Attribute(tag, "viewBox")) {
        std::string_view rest = *box;
        float values[4];
        bool read = true;
        for (float& v : values) {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
            const NumberParse number = ParseFloat(rest, v);
            if (!number.ok) {
                read = false;
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(number.end - rest.data()));
        }
        if (read && values[2] > 0 && values[3] > 0) return Vec2{values[2], values[3]};
    }
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width && height) {
        const auto w = ParseNumber(*width);
        const auto h = ParseNumber(*height);
        if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
    }
    return std::nullopt;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetRoot)
    : SpriteCache(renderer, std::move(assetRoot), RasterDiskCache(RasterDiskCache::DefaultFolder())) {}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, RasterDiskCache disk)
    : _renderer(renderer), _resources(std::move(assetRoot)), _disk(std::move(disk)) {}

int SpriteCache::RasterWidthFor(float pixelWidth) {
    if (!(pixelWidth > 1.0f)) return 1;
    const double step = std::ceil(std::log2(static_cast<double>(pixelWidth)) * 4.0 - 1e-9);
    const int width = static_cast<int>(std::ceil(std::exp2(step / 4.0) - 1e-6));
    return std::clamp(width, 1, kMaxRasterWidth);
}

SpriteCache::Entry& SpriteCache::Load(std::string_view path) {
    if (auto it = _entries.find(path); it != _entries.end()) return it->second;
    Entry& entry = _entries[std::string(path)];
    const auto file = _resources.Resolve(path, {".svg", ".png"});
    if (!file) {
        Log::Warning("Picture \"" + std::string(path) + "\" not found under " + _resources.Root().string() +
                     " (no .svg or .png); it is not drawn.");
        return entry;
    }
    if (file->extension() == ".svg") {
        auto text = ReadWholeFile(*file);
        auto size = text ? ParseSvgSize(*text) : std::nullopt;
        if (!size && text) {
            // Sizes in other units (cm, em): let the SVG reader tell, at its own scale.
            SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
            sdl::Surface natural(rw ? IMG_LoadSVG_RW(rw) : nullptr);
            if (rw != nullptr) SDL_RWclose(rw);
            if (natural && natural->w > 0 && natural->h > 0)
                size = Vec2{static_cast<float>(natural->w), static_cast<float>(natural->h)};
        }
        if (!size) {
            Log::Warning("Picture " + file->string() +
                         " is not an SVG document with a size; it is not drawn.");
            return entry;
        }
        entry.svg = true;
        entry.natural = *size;
        entry.svgText = std::move(*text);
        entry.contentHash = RasterDiskCache::HashContent(entry.svgText) ^ RasteriserStamp();
        entry.available = true;
        return entry;
    }
    sdl::Surface surface(IMG_Load(file->c_str()));
    sdl::Texture texture(surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
    if (!texture) {
        Log::Warning("Picture " + file->string() + " cannot be read (" + IMG_GetError() +
                     "); it is not drawn.");
        return entry;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.png = {texture.get(), surface->w, surface->h, ++_lastSerial};
    entry.pngTexture = std::move(texture);
    entry.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    entry.available = true;
    return entry;
}

std::optional<Vec2> SpriteCache::NaturalSize(std::string_view path) {
    const Entry& entry = Load(path);
    if (!entry.available) return std::nullopt;
    return entry.natural;
}

const SpriteCache::Picture* SpriteCache::Get(std::string_view path, float pixelWidth, float pixelHeight) {
    Entry& entry = Load(path);
    if (!entry.available) return nullptr;
    if (!entry.svg) return &entry.png;
    // Wide enough to cover the box in both directions at the picture's own aspect.
    const float needed =
        std::max(std::abs(pixelWidth), std::abs(pixelHeight) * entry.natural.x / entry.natural.y);
    // A picture drawn at one size again and again gets a raster of exactly that
    // size, so it is copied 1:1: cheaper than a scaled copy, and the same pixels
    // whether the frame is drawn whole or only where it changed. While its size
    // animates it uses the coarse size steps. The first size a picture is drawn
    // at is most often the one it keeps, so that one is exact at once: a coarse
    // raster first cost the station, the largest picture, a second rasterisation
    // that stalled a frame soon after the start.
    const int exact = std::clamp(static_cast<int>(std::ceil(needed - 0.01f)), 1, kMaxRasterWidth);
    const bool firstDraw = entry.lastExactWidth == 0;
    entry.steadyFrames = exact == entry.lastExactWidth ? entry.steadyFrames + 1 : 0;
    entry.lastExactWidth = exact;
    const bool steady =
        firstDraw || entry.steadyFrames >= kSteadyDrawsForExactRaster || entry.rasters.count(exact) != 0;
    const int width = steady ? exact : RasterWidthFor(needed);
    if (auto it = entry.rasters.find(width); it != entry.rasters.end()) {
        it->second.lastUse = _frame;
        return &it->second.picture;
    }
    // A later start finds on disk the exact raster an earlier one settled on, and
    // skips the coarse step it would otherwise go through first.
    if (!steady)
        if (sdl::Surface stored = _disk.Load(entry.contentHash, exact)) {
            entry.steadyFrames = kSteadyDrawsForExactRaster;
            return AddRaster(entry, exact, std::move(stored));
        }
    if (sdl::Surface stored = _disk.Load(entry.contentHash, width))
        return AddRaster(entry, width, std::move(stored));
    return Rasterise(path, entry, width);
}

const SpriteCache::Picture* SpriteCache::Rasterise(std::string_view path, Entry& entry, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(entry.svgText.data(), static_cast<int>(entry.svgText.size()));
    sdl::Surface surface(rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr);
    if (rw != nullptr) SDL_RWclose(rw);
    // The SVG reader rounds its scaled size up in floats, so at some widths the
    // raster comes out a pixel wider than asked. It is cut to the width it is
    // kept under: the disk cache, which keys rasters by width, refused it, and
    // every start rasterised such a picture again.
    if (surface && surface->w > width) surface = CutToWidth(*surface, width);
    if (surface) {
        ++_rasterisedCount;
        _disk.Store(entry.contentHash, width, *surface);
    }
    const Picture* picture = surface ? AddRaster(entry, width, std::move(surface)) : nullptr;
    if (picture == nullptr) {
        Log::Warning("Picture \"" + std::string(path) + "\" cannot be rasterised (" + IMG_GetError() +
                     "); it is not drawn.");
        entry.available = false;
        entry.rasters.clear();
    }
    return picture;
}

const SpriteCache::Picture* SpriteCache::AddRaster(Entry& entry, int width, sdl::Surface surface) {
    sdl::Texture texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) return nullptr;
    ++_rasterCount;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Raster raster;
    raster.picture = {texture.get(), surface->w, surface->h, ++_lastSerial};
    raster.texture = std::move(texture);
    raster.lastUse = _frame;
    return &entry.rasters.insert_or_assign(width, std::move(raster)).first->second.picture;
}

void SpriteCache::DropRasters() {
    for (auto& [path, entry] : _entries) entry.rasters.clear();
}

void SpriteCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    std::size_t dropped = 0;
    for (auto& [path, entry] : _entries)
        dropped += std::erase_if(
            entry.rasters, [&](const auto& r) { return _frame - r.second.lastUse > kRasterIdleFrames; });
    if (dropped > 0) GiveFreedMemoryBack();
}

}  // namespace tp
