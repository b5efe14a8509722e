#pragma once

#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "scene/UiBuild.hpp"

namespace tp {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace tp
class SisonCR;
class ChangeColor;

// The world the camera sees (10 units high, 5.625 wide, centred on the origin):
// the station and the descendant (the time machine: TimeMachineFigures.hpp). Where the artist's pictures
// are not there yet, simple shapes stand in for them.
// A child of `parent` at `position` (world units) drawing `sprite` at `size`, tinted, in sorting `order`.
tp::SpriteRenderer& AddSprite(tp::GameObject& parent, std::string name, tp::Vec2 position, tp::Vec2 size,
                              std::string sprite, tp::Color color, int order);

void BuildBackground(tp::Scene& scene, const ui::ArtBook& art);
SisonCR& BuildSison(tp::Scene& scene, const ui::ArtBook& art);
// The descendant's twelve colours, with his pictures in each.
ChangeColor& BuildChangeColor(tp::Scene& scene, const ui::ArtBook& art);
