#include "backend/SdlRenderDevice.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>

#include "backend/FontLibrary.hpp"
#include "backend/PageCanvas.hpp"
#include "backend/QuadBatch.hpp"
#include "backend/SdlHandles.hpp"
#include "backend/SpriteCache.hpp"
#include "backend/StretchedCopies.hpp"
#include "backend/SubBufferPresent.hpp"
#include "backend/TextLineCache.hpp"
#include "engine/sys/Log.hpp"

namespace tp {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Whole pixels by rounding each edge, so neighbouring boxes neither overlap nor gap.
SDL_Rect Snap(const Rect& r) {
    const float x0 = std::min(r.x, r.x + r.width);
    const float y0 = std::min(r.y, r.y + r.height);
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x0 + std::abs(r.width)));
    const int bottom = static_cast<int>(std::lround(y0 + std::abs(r.height)));
    return {left, top, right - left, bottom - top};
}

// Maps points of the command's box (u, v in 0..1, y down) to window pixels,
// rotated clockwise about the pivot.
struct BoxTransform {
    Rect dest;
    Vec2 pivot;
    float cosA = 1.0f;
    float sinA = 0.0f;

    explicit BoxTransform(const DrawCommand& c) : dest(c.dest) {
        pivot = {c.dest.x + c.pivot.x * c.dest.width, c.dest.y + c.pivot.y * c.dest.height};
        const double radians = static_cast<double>(c.rotationDegrees) * std::numbers::pi / 180.0;
        cosA = static_cast<float>(std::cos(radians));
        sinA = static_cast<float>(std::sin(radians));
    }
    SDL_FPoint operator()(float u, float v) const {
        const float dx = dest.x + u * dest.width - pivot.x;
        const float dy = dest.y + v * dest.height - pivot.y;
        return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA};
    }
};

// The outline of a radial fill in box coordinates: the centre, then points on
// the box's edge from the start angle around by `amount` of a turn. Angles run
// clockwise from the top, in the box's own (unit square) space.
std::vector<Vec2> RadialOutline(float amount, int origin, bool clockwise) {
    static constexpr std::array<float, 4> kOriginAngles{180.0f, 90.0f, 0.0f,
                                                        270.0f};  // bottom, right, top, left
    const float start = kOriginAngles[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float sweep = 360.0f * std::clamp(amount, 0.0f, 1.0f);
    const float direction = clockwise ? 1.0f : -1.0f;
    auto edgePoint = [](float degrees) {
        const double a = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        const double dx = std::sin(a);
        const double dy = -std::cos(a);
        const double t = 0.5 / std::max(std::abs(dx), std::abs(dy));
        return Vec2{static_cast<float>(0.5 + dx * t), static_cast<float>(0.5 + dy * t)};
    };
    std::vector<float> offsets{0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float offset = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
        if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);
    std::vector<Vec2> outline{{0.5f, 0.5f}};
    for (float offset : offsets) outline.push_back(edgePoint(start + direction * offset));
    return outline;
}

// A top-to-bottom mirror, for a draw list that carries one (the engine's
// commands gain `flipY` with the scene's mirrored sprites).
template <class Command>
bool FlipY(const Command& command) {
    if constexpr (requires { command.flipY; })
        return command.flipY;
    else
        return false;
}

// The pixels a command may touch: its box, turned when it is rotated, with a
// margin for antialiased edges and glyphs that reach past their line box.
SDL_Rect Footprint(const DrawCommand& c, TextMetrics& metrics) {
    Rect box = c.dest;
    if (c.kind == DrawCommand::Kind::TextLine) {
        // A line without a box is drawn at its own size.
        const float width =
            std::max(std::abs(box.width), metrics.MeasureWidth(c.text, c.font, c.fontPixelSize));
        const float height = std::max(std::abs(box.height), metrics.LineHeight(c.font, c.fontPixelSize));
        const float reach = std::ceil(c.fontPixelSize * 0.5f);
        box = {box.x - reach, box.y - reach, width + 2 * reach, height + 2 * reach};
    }
    if (c.rotationDegrees != 0.0f) {
        const BoxTransform t(c);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
            const SDL_FPoint p = t(u, v);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_Rect r = Snap(box);
    return {r.x - 2, r.y - 2, r.w + 4, r.h + 4};
}

// The changed pixels as a few rectangles: overlapping or near ones are merged,
// and past a handful they become one, so that motes far apart redraw only
// themselves while many changes redraw their hull once.
class Regions {
public:
    static constexpr int kNear = 8;  // pixels between two rectangles worth one redraw
    static constexpr std::size_t kMax = 32;

    void Add(SDL_Rect r) {
        if (r.w <= 0 || r.h <= 0) return;
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < _rects.size(); ++i) {
                const SDL_Rect grown{_rects[i].x - kNear, _rects[i].y - kNear, _rects[i].w + 2 * kNear,
                                     _rects[i].h + 2 * kNear};
                if (!SDL_HasIntersection(&grown, &r)) continue;
                SDL_UnionRect(&_rects[i], &r, &r);
                _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
        _rects.push_back(r);
        if (_rects.size() > kMax) {
            SDL_Rect hull = _rects.front();
            for (const SDL_Rect& q : _rects) SDL_UnionRect(&hull, &q, &hull);
            _rects.assign(1, hull);
        }
    }
    const std::vector<SDL_Rect>& Rects() const { return _rects; }

private:
    std::vector<SDL_Rect> _rects;
};

// Whether two commands put the same pixels on screen: a picture or a text moved
// by less than rounds to another pixel draws exactly as before (a cursor that
// bobs slowly changes its place in the list far more often than on screen).
bool SameLook(const DrawCommand& a, const DrawCommand& b) {
    if (a == b) return true;
    // Turned and mirrored copies are placed to the fraction of a pixel.
    if (a.kind != b.kind || a.rotationDegrees != 0.0f || b.rotationDegrees != 0.0f || a.flipX || a.flipY)
        return false;
    if (a.dest.width != b.dest.width || a.dest.height != b.dest.height) return false;
    DrawCommand moved = b;
    moved.dest = a.dest;
    if (!(moved == a)) return false;
    switch (a.kind) {
        case DrawCommand::Kind::Image:
            if (a.fill != FillMethod::None && a.fillAmount < 1.0f)
                return false;  // a cut box rounds its own way
            [[fallthrough]];
        case DrawCommand::Kind::Rect: {
            const SDL_Rect ra = Snap(a.dest);
            const SDL_Rect rb = Snap(b.dest);
            return ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h;
        }
        case DrawCommand::Kind::TextLine:
            return std::lround(a.dest.x) == std::lround(b.dest.x) &&
                   std::lround(a.dest.y) == std::lround(b.dest.y);
        default:
            return false;
    }
}

bool IsClip(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::ClipPush || c.kind == DrawCommand::Kind::ClipPop;
}

// The pixels that differ between two frames: the footprints of every command
// that changed, before and after. Commands shown or hidden between the two
// (a blink, a marker) are found as one run between the frames' common start
// and common end. Nothing when clips differ, which needs a whole redraw; no
// rectangle when nothing changed.
std::optional<std::vector<SDL_Rect>> ChangedRegions(const DrawList& before, const DrawList& after,
                                                    TextMetrics& metrics) {
    if (!(before.clearColor == after.clearColor)) return std::nullopt;
    const std::vector<DrawCommand>& a = before.commands;
    const std::vector<DrawCommand>& b = after.commands;
    Regions regions;
    auto pair = [&](const DrawCommand& x, const DrawCommand& y) {
        if (SameLook(x, y)) return true;
        if (x.kind != y.kind || IsClip(x)) return false;
        regions.Add(Footprint(x, metrics));
        regions.Add(Footprint(y, metrics));
        return true;
    };
    if (a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!pair(a[i], b[i])) return std::nullopt;
        return regions.Rects();
    }
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    for (const std::vector<DrawCommand>* side : {&a, &b})
        for (std::size_t i = head; i < side->size() - tail; ++i) {
            if (IsClip((*side)[i])) return std::nullopt;
            regions.Add(Footprint((*side)[i], metrics));
        }
    return regions.Rects();
}

// How a picture command's raster is copied: which part of it, over which part
// of the box (a fill hides the rest), and where it lands pixel for pixel when
// it is unturned, unmirrored and the raster was made for the box.
struct PictureCopy {
    SDL_Rect src;
    Rect part;
    std::optional<SDL_Rect> oneToOne;
};

PictureCopy CopyOf(const DrawCommand& command, float amount, int width, int height) {
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    if (amount < 1.0f && command.fill == FillMethod::Horizontal) {
        if (command.fillOrigin == 1)
            u0 = 1.0f - amount;
        else
            u1 = amount;
    } else if (amount < 1.0f && command.fill == FillMethod::Vertical) {
        if (command.fillOrigin == 1)
            v1 = amount;
        else
            v0 = 1.0f - amount;  // 0 fills from the bottom
    }
    const bool flipY = FlipY(command);
    const float su0 = command.flipX ? 1.0f - u1 : u0;
    const float su1 = command.flipX ? 1.0f - u0 : u1;
    const float sv0 = flipY ? 1.0f - v1 : v0;
    const float sv1 = flipY ? 1.0f - v0 : v1;
    PictureCopy copy;
    copy.src = {static_cast<int>(std::lround(su0 * width)), static_cast<int>(std::lround(sv0 * height)),
                std::max(1, static_cast<int>(std::lround((su1 - su0) * width))),
                std::max(1, static_cast<int>(std::lround((sv1 - sv0) * height)))};
    const Rect& d = command.dest;
    copy.part = {d.x + u0 * d.width, d.y + v0 * d.height, (u1 - u0) * d.width, (v1 - v0) * d.height};
    if (command.rotationDegrees == 0.0f && !command.flipX && !flipY) {
        SDL_Rect dst = Snap(copy.part);
        // Within a pixel of the raster's own size: copied 1:1 (a scaled copy would
        // cost more and sample differently when clipped to a changed region). A
        // raster is made for its box's width, rounded up, and its height follows:
        // a box of the raster's shape takes it 1:1 even where a tall picture came
        // out a pixel or two taller.
        const float shape = static_cast<float>(copy.src.h) / static_cast<float>(copy.src.w);
        const bool sameShape =
            std::abs(std::abs(copy.part.height) - std::abs(copy.part.width) * shape) <= 1.0f;
        if (std::abs(dst.w - copy.src.w) <= 1 && (std::abs(dst.h - copy.src.h) <= 1 || sameShape))
            copy.oneToOne = SDL_Rect{dst.x, dst.y, copy.src.w, copy.src.h};
    }
    return copy;
}

}  // namespace

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless(int width, int height,
                                                                 const std::filesystem::path& assetRoot,
                                                                 Composition composition) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("The in-memory screen cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("The in-memory renderer cannot start: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, assetRoot, composition));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForPageCanvas(
    const std::filesystem::path& assetRoot) {
    if (!PageCanvas::Wanted()) return nullptr;
    const SDL_Point size = PageCanvas::PixelSize();
    auto device = CreateHeadless(std::max(size.x, 1), std::max(size.y, 1), assetRoot);
    if (device) device->_pageCanvas = true;
    return device;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, const std::filesystem::path& assetRoot,
                                 Composition composition)
    : SdlRenderDevice(renderer, nullptr, assetRoot, composition) {}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface,
                                 const std::filesystem::path& assetRoot, Composition composition)
    : _renderer(renderer),
      _surface(surface),
      _assetRoot(assetRoot),
      _fonts(std::make_unique<FontLibrary>()),
      _lines(std::make_unique<TextLineCache>(renderer, *_fonts)),
      _sprites(std::make_unique<SpriteCache>(renderer, assetRoot)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        _softwareSampling = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer draws into a surface that keeps its pixels, so a
        // frame can redraw only what changed; other back buffers are undefined.
        _retainsFrame = _softwareSampling;
    }
    if (_softwareSampling) _stretched = std::make_unique<StretchedCopies>(_renderer);
    if (_softwareSampling && _surface == nullptr) _softwareWindow = SDL_RenderGetWindow(_renderer);
    if (!_retainsFrame && _surface == nullptr) {
        _subPresent = std::make_unique<SubBufferPresent>(_renderer);
        if (_subPresent->Available())
            _retainsFrame = true;
        else
            _subPresent.reset();
    }
    _composeInTarget = composition == Composition::Target || !_retainsFrame;
    _lastPixelSize = OutputSize();
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer: free them before it goes.
    DropTarget();
    _lines.reset();
    _stretched.reset();
    _sprites.reset();
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

const char* SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "unknown";
}

Vec2 SdlRenderDevice::PixelSize() const {
    return OutputSize();
}

Vec2 SdlRenderDevice::OutputSize() const {
    if (_pageCanvas) {
        // The canvas follows the page; the surface follows it at the next frame.
        const SDL_Point canvas = PageCanvas::PixelSize();
        if (canvas.x > 0 && canvas.y > 0) return {static_cast<float>(canvas.x), static_cast<float>(canvas.y)};
    }
    int w = 0;
    int h = 0;
    // With a target set, SDL gives the target's size; the window's may have changed since.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (target != nullptr) SDL_SetRenderTarget(_renderer, nullptr);
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (target != nullptr) SDL_SetRenderTarget(_renderer, target);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlRenderDevice::EnsureTarget(Vec2 size) {
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    if (_target != nullptr) {
        int tw = 0;
        int th = 0;
        if (SDL_QueryTexture(_target, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h) return true;
        DropTarget();
    }
    if (w <= 0 || h <= 0) return false;
    _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (_target == nullptr) {
        if (!_warnedTarget) {
            _warnedTarget = true;
            Log::Warning(std::string("No render target for the frame (") + SDL_GetError() +
                         "); every changed frame is drawn whole.");
        }
        return false;
    }
    // Copied 1:1 over the whole window: no blending with what the window held.
    SDL_SetTextureBlendMode(_target, SDL_BLENDMODE_NONE);
    _hasFrame = false;
    return true;
}

bool SdlRenderDevice::RemakePageFrame(Vec2 size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::Warning(std::string("The frame cannot follow the canvas's new size (") + SDL_GetError() +
                     "); it keeps the old one.");
        if (surface != nullptr) SDL_FreeSurface(surface);
        return false;
    }
    // Textures belong to the renderer they were made by.
    DropTarget();
    _lines.reset();
    _stretched.reset();
    _sprites.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _renderer = renderer;
    _surface = surface;
    _lines = std::make_unique<TextLineCache>(_renderer, *_fonts);
    _sprites = std::make_unique<SpriteCache>(_renderer, _assetRoot);
    _stretched = std::make_unique<StretchedCopies>(_renderer);
    return true;
}

void SdlRenderDevice::DropTarget() {
    if (_target == nullptr) return;
    if (SDL_GetRenderTarget(_renderer) == _target) SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(_target);
    _target = nullptr;
}

void SdlRenderDevice::BeginCompose() {
    if (_target != nullptr && SDL_SetRenderTarget(_renderer, _target) != 0) {
        Log::Warning(std::string("The frame's render target cannot be drawn into (") + SDL_GetError() +
                     "); drawing to the window.");
        DropTarget();
    }
}

void SdlRenderDevice::EndCompose() {
    if (_target != nullptr) SDL_SetRenderTarget(_renderer, nullptr);
}

double SdlRenderDevice::Show() {
    if (_target != nullptr) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
    }
    const auto start = std::chrono::steady_clock::now();
    if (_pageCanvas) {
        SDL_RenderFlush(_renderer);
        const SDL_Rect whole{0, 0, _surface->w, _surface->h};
        PageCanvas::Show(*_surface, _drawnWhole ? std::vector<SDL_Rect>{whole} : _drawnRects);
    } else if (_softwareWindow != nullptr && _target == nullptr && !_drawnWhole && !_drawnRects.empty()) {
        // Only what changed goes to the window, not the whole frame each time;
        // X11 refuses a rectangle that reaches past the window.
        const SDL_Rect whole{0, 0, static_cast<int>(_lastPixelSize.x), static_cast<int>(_lastPixelSize.y)};
        std::vector<SDL_Rect> inside;
        inside.reserve(_drawnRects.size());
        for (const SDL_Rect& r : _drawnRects)
            if (SDL_Rect cut; SDL_IntersectRect(&r, &whole, &cut)) inside.push_back(cut);
        SDL_RenderFlush(_renderer);
        if (!inside.empty() && SDL_UpdateWindowSurfaceRects(_softwareWindow, inside.data(),
                                                            static_cast<int>(inside.size())) != 0)
            SDL_RenderPresent(_renderer);
    } else if (_subPresent && _target == nullptr) {
        const Vec2 size = _lastPixelSize;
        const SDL_Rect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        _subPresent->Show(_drawnWhole ? std::vector<SDL_Rect>{whole} : _drawnRects, whole.w, whole.h);
    } else {
        SDL_RenderPresent(_renderer);
    }
    _drawnRects.clear();
    _drawnWhole = false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SdlRenderDevice::OnTargetsReset() {
    Log::Info("The renderer lost its render targets: the next frame is drawn whole.");
    _hasFrame = false;
}

void SdlRenderDevice::OnDeviceReset() {
    Log::Info("The renderer lost its textures: pictures and texts are made again.");
    // Their pixels are gone; SDL still wants the textures freed.
    DropTarget();
    _lines->Clear();
    _sprites = std::make_unique<SpriteCache>(_renderer, _assetRoot);
    if (_stretched) _stretched->Clear();
    _hasFrame = false;
}

double SdlRenderDevice::PresentAgain() {
    if (!_hasFrame) return 0.0;
    return Show();
}

std::optional<Vec2> SdlRenderDevice::SpriteSize(std::string_view path) {
    return _sprites->NaturalSize(path);
}

TextMetrics& SdlRenderDevice::Text() {
    return *_fonts;
}

void SdlRenderDevice::Present(const DrawList& list) {
    const Vec2 size = OutputSize();
    if (size != _lastPixelSize) {
        // Pictures were rasterised for the old scale; the new frame rasterises afresh.
        if (!_pageCanvas || !RemakePageFrame(size)) {
            _sprites->DropRasters();
            if (_stretched) _stretched->Clear();
        }
        _lastPixelSize = size;
        _hasFrame = false;
    }
    // Without a target a GPU back buffer holds nothing of the last frame: draw it whole.
    const bool composed = _composeInTarget && EnsureTarget(size);
    const bool keepsFrame = _retainsFrame || composed;
    // Drawing costs milliseconds a frame; only what changed is drawn again.
    // (Each region grows over the scaled copies it would cut: DrawRegion.)
    const std::optional<std::vector<SDL_Rect>> regions =
        keepsFrame && _hasFrame ? ChangedRegions(_last, list, *_fonts) : std::nullopt;
    _redrawnPixels = 0;
    _lastPresented = false;
    const bool same =
        !keepsFrame && _hasFrame && list.clearColor == _last.clearColor && list.commands == _last.commands;
    if ((regions && regions->empty()) || same) {
        // Nothing changed: the window keeps showing the last frame.
        _last = list;
        return;
    }
    const int rasters = _sprites->RasterCount();
    BeginCompose();
    if (regions) {
        // A region draws only the commands that reach into it: a GPU renderer pays
        // for every draw call, clipped away or not.
        _footprints.resize(list.commands.size());
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            _footprints[i] = IsClip(list.commands[i]) ? SDL_Rect{} : Footprint(list.commands[i], *_fonts);
        if (_softwareSampling) {
            for (const SDL_Rect& region : *regions) DrawRegion(list, region);
        } else {
            DrawRegionsInOnePass(list, *regions);
        }
        _footprints.clear();
    } else {
        Draw(list);
    }
    // A new raster may change how an unchanged command looks: draw the frame whole.
    if (regions && _sprites->RasterCount() != rasters) Draw(list);
    EndCompose();
    _hasFrame = true;
    _presentSeconds = Show();
    _lastPresented = true;
    _sprites->EndFrame();
    if (_stretched) _stretched->EndFrame();
    _last = list;
    ++_presents;
}

void SdlRenderDevice::DrawRegion(const DrawList& list, const SDL_Rect& changed) {
    SDL_Rect region = changed;
    // A scaled or turned copy samples its picture by where its clip starts, so one
    // cut by the region would not match the pixels around it: grow the region over
    // such copies until none is cut. The copies of the last frame say beforehand
    // where it will grow; a copy that has become scaled since costs a second pass.
    if (_scaledCopies.size() == list.commands.size()) {
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t i = 0; i < list.commands.size(); ++i) {
                if (!_scaledCopies[i]) continue;
                const SDL_Rect footprint =
                    i < _footprints.size() ? _footprints[i] : Footprint(list.commands[i], *_fonts);
                SDL_Rect inside;
                if (!SDL_IntersectRect(&footprint, &region, &inside)) continue;
                if (inside.w == footprint.w && inside.h == footprint.h) continue;
                SDL_UnionRect(&region, &footprint, &region);
                grown = true;
            }
        }
    }
    for (int pass = 0; pass < 4; ++pass) {
        _cutCopies = {};
        Draw(list, &region);
        if (_cutCopies.w <= 0) return;
        const SDL_Rect cut{_cutCopies.x, _cutCopies.y, _cutCopies.w, _cutCopies.h};
        SDL_UnionRect(&region, &cut, &region);
    }
    Draw(list);
}

void SdlRenderDevice::NoteScaledCopy(const DrawCommand& command) {
    if (_commandIndex < _scaledCopies.size()) _scaledCopies[_commandIndex] = true;
    if (_region == nullptr) return;
    const SDL_Rect footprint =
        _commandIndex < _footprints.size() ? _footprints[_commandIndex] : Footprint(command, *_fonts);
    SDL_Rect inside;
    if (!SDL_IntersectRect(&footprint, _region, &inside)) return;
    if (inside.w == footprint.w && inside.h == footprint.h) return;
    SDL_Rect hull = footprint;
    if (_cutCopies.w > 0) {
        const SDL_Rect cut{_cutCopies.x, _cutCopies.y, _cutCopies.w, _cutCopies.h};
        SDL_UnionRect(&cut, &footprint, &hull);
    }
    _cutCopies = {hull.x, hull.y, hull.w, hull.h};
}

void SdlRenderDevice::NoteRedrawn(const SDL_Rect* region) {
    const Vec2 screen = _lastPixelSize;
    _redrawnPixels += region != nullptr
                          ? static_cast<std::int64_t>(region->w) * region->h
                          : static_cast<std::int64_t>(screen.x) * static_cast<std::int64_t>(screen.y);
    if (_subPresent || _pageCanvas || _softwareWindow != nullptr) {
        if (region == nullptr)
            _drawnWhole = true;
        else if (region->w > 0 && region->h > 0)
            _drawnRects.push_back(*region);
    }
}

std::optional<SdlRenderDevice::PlainCopy> SdlRenderDevice::PlainCopyOf(const DrawCommand& command) {
    const SDL_Color tint = ToSdl(command.color);
    const bool plainBox = command.rotationDegrees == 0.0f;
    switch (command.kind) {
        case DrawCommand::Kind::Rect:
            if (plainBox) return PlainCopy{nullptr, 0, 0, {}, Snap(command.dest), tint};
            return std::nullopt;
        case DrawCommand::Kind::TextLine: {
            if (!plainBox) return std::nullopt;
            const TextLineCache::Line* line = _lines->Get(command.font, command.fontPixelSize, command.text);
            if (line == nullptr) return std::nullopt;
            const SDL_Rect dst{static_cast<int>(std::lround(command.dest.x)),
                               static_cast<int>(std::lround(command.dest.y)), line->width, line->height};
            return PlainCopy{line->texture, line->width, line->height, {0, 0, line->width, line->height},
                             dst,           tint};
        }
        case DrawCommand::Kind::Image: {
            if (command.sprite.empty())
                return plainBox ? PlainCopy{nullptr, 0, 0, {}, Snap(command.dest), tint}
                                : std::optional<PlainCopy>{};
            const float amount =
                command.fill == FillMethod::None ? 1.0f : std::clamp(command.fillAmount, 0.0f, 1.0f);
            if (amount <= 0.0f || (command.fill == FillMethod::Radial360 && amount < 1.0f))
                return std::nullopt;
            const SpriteCache::Picture* picture =
                _sprites->Get(command.sprite, command.dest.width, command.dest.height);
            if (picture == nullptr) return std::nullopt;
            const PictureCopy copy = CopyOf(command, amount, picture->width, picture->height);
            if (!copy.oneToOne) return std::nullopt;
            return PlainCopy{picture->texture, picture->width, picture->height,
                             copy.src,         *copy.oneToOne, tint};
        }
        default:
            return std::nullopt;
    }
}

void SdlRenderDevice::DrawRegionsInOnePass(const DrawList& list, const std::vector<SDL_Rect>& regions) {
    for (const SDL_Rect& region : regions) NoteRedrawn(&region);
    _clips.clear();
    _baseClips = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    QuadBatch batch(_renderer);
    SDL_Color clear = ToSdl(list.clearColor);
    clear.a = 255;
    for (const SDL_Rect& region : regions) batch.AddFill(region, clear, SDL_BLENDMODE_NONE, region);
    // The regions never overlap, so each command can be drawn into all of them
    // before the next: every region still sees the commands in the list's order.
    std::vector<const SDL_Rect*> reached;
    for (_commandIndex = 0; _commandIndex < list.commands.size(); ++_commandIndex) {
        const DrawCommand& command = list.commands[_commandIndex];
        if (IsClip(command)) {
            // The list's clips stay the renderer's: what is queued is drawn under the old one.
            batch.Flush();
            if (command.kind == DrawCommand::Kind::ClipPush)
                PushClip(command.dest);
            else
                PopClip();
            continue;
        }
        if (!_clips.empty() && _clips.back().empty) continue;
        if (command.color.a <= 0.0f) continue;
        reached.clear();
        for (const SDL_Rect& region : regions)
            if (SDL_HasIntersection(&_footprints[_commandIndex], &region)) reached.push_back(&region);
        if (reached.empty()) continue;
        if (const std::optional<PlainCopy> copy = PlainCopyOf(command)) {
            for (const SDL_Rect* region : reached) {
                if (copy->texture == nullptr)
                    batch.AddFill(copy->dst, copy->color, SDL_BLENDMODE_BLEND, *region);
                else
                    batch.AddCopy(copy->texture, copy->textureWidth, copy->textureHeight, copy->src,
                                  copy->dst, copy->color, *region);
            }
            continue;
        }
        // Scaled, turned or mirrored: drawn whole once for each region it reaches,
        // clipped to it, since cutting it would sample it anew.
        batch.Flush();
        const std::optional<SDL_Rect> listClip = ListClip();
        for (const SDL_Rect* region : reached) {
            SDL_Rect clip = *region;
            if (listClip && !SDL_IntersectRect(&*listClip, region, &clip)) continue;
            SDL_RenderSetClipRect(_renderer, &clip);
            DrawCommandNow(command);
        }
        SDL_RenderSetClipRect(_renderer, listClip ? &*listClip : nullptr);
    }
    batch.Flush();
    EndList();
}

std::optional<SDL_Rect> SdlRenderDevice::ListClip() const {
    if (_clips.empty()) return std::nullopt;
    const ClipState& top = _clips.back();
    return SDL_Rect{top.x, top.y, top.w, top.h};
}

void SdlRenderDevice::Draw(const DrawList& list, const SDL_Rect* region) {
    _region = region;
    NoteRedrawn(region);
    _clips.clear();
    _baseClips = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    if (region != nullptr) {
        if (region->w <= 0 || region->h <= 0) return;  // nothing changed
        _clips.push_back({region->x, region->y, region->w, region->h, false});
        _baseClips = 1;
        SDL_RenderSetClipRect(_renderer, region);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, region);  // RenderClear would ignore the clip
    } else {
        SDL_RenderClear(_renderer);
    }
    // A region keeps what the commands it does not reach were drawn as last.
    const bool culls = region != nullptr && _footprints.size() == list.commands.size();
    if (!culls || _scaledCopies.size() != list.commands.size())
        _scaledCopies.assign(list.commands.size(), false);
    for (_commandIndex = 0; _commandIndex < list.commands.size(); ++_commandIndex) {
        const DrawCommand& command = list.commands[_commandIndex];
        switch (command.kind) {
            case DrawCommand::Kind::ClipPush:
                PushClip(command.dest);
                continue;
            case DrawCommand::Kind::ClipPop:
                PopClip();
                continue;
            default:
                break;
        }
        if (!_clips.empty() && _clips.back().empty) continue;
        if (command.color.a <= 0.0f) continue;
        if (culls && !SDL_HasIntersection(&_footprints[_commandIndex], region)) continue;
        if (culls) _scaledCopies[_commandIndex] = false;  // noted again below when it still is
        DrawCommandNow(command);
    }
    EndList();
}

void SdlRenderDevice::DrawCommandNow(const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::Image:
            DrawImage(command);
            break;
        case DrawCommand::Kind::Rect:
            DrawRect(command);
            break;
        case DrawCommand::Kind::TextLine:
            DrawText(command);
            break;
        default:
            break;
    }
}

void SdlRenderDevice::EndList() {
    if (_clips.size() > _baseClips && !_warnedClip) {
        _warnedClip = true;
        Log::Warning("A draw list left " + std::to_string(_clips.size() - _baseClips) + " clip(s) open.");
    }
    _clips.clear();
    _baseClips = 0;
    _region = nullptr;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderDevice::PushClip(const Rect& rect) {
    SDL_Rect r = Snap(rect);
    ClipState state{r.x, r.y, r.w, r.h, r.w <= 0 || r.h <= 0};
    if (!_clips.empty()) {
        const ClipState& outer = _clips.back();
        const SDL_Rect a{outer.x, outer.y, outer.w, outer.h};
        SDL_Rect both{};
        if (outer.empty || !SDL_IntersectRect(&a, &r, &both)) {
            state.empty = true;
        } else {
            state = {both.x, both.y, both.w, both.h, false};
        }
    }
    _clips.push_back(state);
    // SDL takes an empty clip rectangle to mean "no clip"; empty clips are skipped instead.
    if (!state.empty) {
        const SDL_Rect clip{state.x, state.y, state.w, state.h};
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

void SdlRenderDevice::PopClip() {
    if (_clips.size() <= _baseClips) {
        if (!_warnedClip) {
            _warnedClip = true;
            Log::Warning("A draw list pops a clip it never pushed.");
        }
        return;
    }
    _clips.pop_back();
    if (_clips.empty() || _clips.back().empty) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const ClipState& top = _clips.back();
    const SDL_Rect clip{top.x, top.y, top.w, top.h};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderDevice::DrawRect(const DrawCommand& command) {
    const SDL_Color c = ToSdl(command.color);
    // Untextured geometry blends as the renderer's mode says, which a region's fill left at none.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (command.rotationDegrees == 0.0f) {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        const SDL_Rect r = Snap(command.dest);
        SDL_RenderFillRect(_renderer, &r);
        return;
    }
    const BoxTransform box(command);
    const std::array<SDL_Vertex, 4> v{SDL_Vertex{box(0, 0), c, {0, 0}}, SDL_Vertex{box(1, 0), c, {0, 0}},
                                      SDL_Vertex{box(1, 1), c, {0, 0}}, SDL_Vertex{box(0, 1), c, {0, 0}}};
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v.data(), 4, kQuad.data(), 6);
}

void SdlRenderDevice::DrawImage(const DrawCommand& command) {
    if (command.sprite.empty()) {
        DrawRect(command);
        return;
    }
    const float amount = command.fill == FillMethod::None ? 1.0f : std::clamp(command.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const SpriteCache::Picture* picture =
        _sprites->Get(command.sprite, command.dest.width, command.dest.height);
    if (picture == nullptr) return;
    const SDL_Color tint = ToSdl(command.color);
    const bool flipY = FlipY(command);

    if (command.fill == FillMethod::Radial360 && amount < 1.0f) {
        // Vertex colours carry the tint; the texture's own modulation stays neutral.
        SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture->texture, 255);
        const BoxTransform box(command);
        const std::vector<Vec2> outline = RadialOutline(amount, command.fillOrigin, command.fillClockwise);
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(outline.size());
        for (const Vec2& p : outline)
            vertices.push_back(
                {box(p.x, p.y), tint, {command.flipX ? 1.0f - p.x : p.x, flipY ? 1.0f - p.y : p.y}});
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        SDL_RenderGeometry(_renderer, picture->texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }

    // The fill hides part of the box; the rest of the picture stays where it was.
    const PictureCopy copy = CopyOf(command, amount, picture->width, picture->height);
    SDL_SetTextureColorMod(picture->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture->texture, tint.a);
    if (copy.oneToOne) {
        SDL_RenderCopy(_renderer, picture->texture, &copy.src, &*copy.oneToOne);
        return;
    }
    if (command.rotationDegrees == 0.0f && !command.flipX && !flipY) {
        const SDL_Rect dst = Snap(copy.part);
        if (_stretched) {
            if (auto stretched = _stretched->Get(picture->serial, picture->texture, copy.src, dst.w, dst.h)) {
                SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                SDL_GetTextureBlendMode(picture->texture, &mode);
                SDL_SetTextureBlendMode(stretched->texture, mode);
                SDL_SetTextureColorMod(stretched->texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(stretched->texture, tint.a);
                SDL_RenderCopy(_renderer, stretched->texture, &stretched->src, &dst);
                return;
            }
        }
        NoteScaledCopy(command);
        SDL_RenderCopy(_renderer, picture->texture, &copy.src, &dst);
        return;
    }
    NoteScaledCopy(command);
    const Rect& d = command.dest;
    const Rect& part = copy.part;
    const SDL_FRect dst{part.x, part.y, part.width, part.height};
    const SDL_FPoint center{d.x + command.pivot.x * d.width - part.x,
                            d.y + command.pivot.y * d.height - part.y};
    const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, picture->texture, &copy.src, &dst, command.rotationDegrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::DrawText(const DrawCommand& command) {
    const TextLineCache::Line* line = _lines->Get(command.font, command.fontPixelSize, command.text);
    if (line == nullptr) return;
    const SDL_Color tint = ToSdl(command.color);
    SDL_SetTextureColorMod(line->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(line->texture, tint.a);
    const SDL_Rect dst{static_cast<int>(std::lround(command.dest.x)),
                       static_cast<int>(std::lround(command.dest.y)), line->width, line->height};
    if (command.rotationDegrees == 0.0f) {
        SDL_RenderCopy(_renderer, line->texture, nullptr, &dst);
        return;
    }
    const float boxW = command.dest.width > 0 ? command.dest.width : static_cast<float>(line->width);
    const float boxH = command.dest.height > 0 ? command.dest.height : static_cast<float>(line->height);
    const SDL_Point center{static_cast<int>(std::lround(command.pivot.x * boxW)),
                           static_cast<int>(std::lround(command.pivot.y * boxH))};
    SDL_RenderCopyEx(_renderer, line->texture, nullptr, &dst, command.rotationDegrees, &center,
                     SDL_FLIP_NONE);
}

PixelImage SdlRenderDevice::Capture() {
    // The same frame drawn again: what is still to be shown stays as it was.
    const std::int64_t redrawn = _redrawnPixels;
    const bool whole = _drawnWhole;
    const std::size_t rects = _drawnRects.size();
    BeginCompose();
    Draw(_last);
    EndCompose();
    _redrawnPixels = redrawn;
    _drawnWhole = whole;
    _drawnRects.resize(rects);
    return ReadPixels();
}

PixelImage SdlRenderDevice::ReadPixels() {
    PixelImage image;
    BeginCompose();  // the composed frame, when there is one
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u);
    const int read =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    EndCompose();
    if (read != 0) {
        Log::Error(std::string("The screen cannot be read back: ") + SDL_GetError());
        return {};
    }
    return image;
}

bool SdlRenderDevice::SaveScreenshot(const std::string& pngPath) {
    // A frame kept between presents is saved as shown, partial redraws and all.
    PixelImage image = _hasFrame && (_retainsFrame || _target != nullptr) ? ReadPixels() : Capture();
    if (image.width == 0) return false;
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        Log::Error("Screenshot " + pngPath + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace tp
