#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.hpp"

namespace tp {

class RenderDevice;

// Pictures by resource path ("Images/Items/Water"). The engine keeps only the path;
// the backend loads and draws the picture. This answers the pictures' natural sizes
// (SVG view box or PNG pixels), asked once per path.
class SpriteLibrary {
public:
    using SizeSource = std::function<std::optional<Vec2>(std::string_view path)>;

    explicit SpriteLibrary(SizeSource source);
    explicit SpriteLibrary(RenderDevice& device);

    // The natural size; nothing (with one warning per path) when there is no such picture.
    std::optional<Vec2> Size(std::string_view path);
    bool Exists(std::string_view path) { return Size(path).has_value(); }

private:
    SizeSource _source;
    std::map<std::string, std::optional<Vec2>, std::less<>> _sizes;
};

}  // namespace tp
