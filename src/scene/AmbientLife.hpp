#pragma once

#include "scene/UiBuild.hpp"

namespace tp {
class Scene;
}

// The world's small idle motions, added to the figures already built: he breathes
// and blinks, dust drifts in the window's light, the machine's lamps pulse now and
// then. Each lives on a child object of its own, apart from the figures' animators.
void BuildAmbientLife(tp::Scene& scene, const ui::ArtBook& art);
