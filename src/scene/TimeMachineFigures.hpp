#pragma once

#include "scene/UiBuild.hpp"

namespace tp {
class Animator;
class GameObject;
class Scene;
}  // namespace tp
class BGMahineCR;
class ItemsCR;

// The time machine on the station's floor: it materialises, stands, or fades away
// (triggers "AppearTrigger", "VisibleTrigger", "Invisible").
BGMahineCR& BuildTimeMachine(tp::Scene& scene, const ui::ArtBook& art);

// The item in the time machine, over the machine's platform: it rises in a column
// of light, glows and vanishes upward in a flash while the machine's lamps blink
// (about 2.4 s), and the platform's afterglow fades when the send has settled.
ItemsCR& BuildItems(tp::Scene& scene, const ui::ArtBook& art, const BGMahineCR& machine);

// The world's jolt when a combination's disturbance begins: the camera shakes for
// about a second (triggers "Shake" and "Calm"). Added to the camera's object.
tp::Animator& BuildDisturbance(tp::GameObject& cameraObject);
