#pragma once

#include "scene/UiBuild.hpp"

namespace tp {
class Scene;
}
class SisonCR;
class ChangeColor;

// The world the camera sees (10 units high, 5.625 wide, centred on the origin):
// the station and the descendant (the time machine: TimeMachineFigures.hpp). Where the artist's pictures
// are not there yet, simple shapes stand in for them.
void BuildBackground(tp::Scene& scene, const ui::ArtBook& art);
SisonCR& BuildSison(tp::Scene& scene, const ui::ArtBook& art);
// The descendant's twelve colours, with his pictures in each.
ChangeColor& BuildChangeColor(tp::Scene& scene, const ui::ArtBook& art);
