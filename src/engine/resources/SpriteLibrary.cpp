/*
 * Answers picture sizes from a cache filled by one source; misses are cached too, which limits the
 * warning to once per path.
 */
#include "engine/resources/SpriteLibrary.hpp"

#include "engine/render/RenderDevice.hpp"
#include "engine/sys/Log.hpp"

namespace tp {

SpriteLibrary::SpriteLibrary(SizeSource source) : _source(std::move(source)) {}

// Holds the device by reference, so it must outlive this library.
SpriteLibrary::SpriteLibrary(RenderDevice& device)
    : _source([&device](std::string_view path) { return device.SpriteSize(path); }) {}

std::optional<Vec2> SpriteLibrary::Size(std::string_view path) {
    if (auto it = _sizes.find(path); it != _sizes.end()) return it->second;
    std::optional<Vec2> size = _source ? _source(path) : std::nullopt;
    if (!size) Log::Warning("Sprite not found: '" + std::string(path) + "'");
    _sizes.emplace(std::string(path), size);
    return size;
}

}  // namespace tp
