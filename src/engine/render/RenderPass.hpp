#pragma once

#include "engine/math/Vector.hpp"
#include "engine/render/DrawList.hpp"

namespace tp {

class Scene;
class SpriteLibrary;
class TextMetrics;

// What a frame is drawn for: the window's drawable size and the backend's
// measurements. The pointers outlive the scene.
struct RenderTarget {
    Vec2 pixelSize;
    TextMetrics* text = nullptr;
    SpriteLibrary* sprites = nullptr;
};

// Tells every canvas and camera the window's size (cameras draw over the whole
// window at the scale of the canvas's letterboxed area). Call it before running a frame, so that input is
// read in the same pixels the last frame was drawn in; BuildDrawList calls it too.
void ApplyScreen(Scene& scene, const RenderTarget& target);

// Fills the list for one frame, in window pixels (origin top left, y down):
// the main camera's background and the world sprites (by sorting order, then
// hierarchy), clipped to the camera's area (the window); then each canvas over them, its tree in
// hierarchy order, clipped to the canvas's area and to every RectMask, with
// CanvasGroup alphas multiplied in. Each laid-out text line becomes one TextLine
// command per colour run, so a backend can keep one texture per line.
void BuildDrawList(Scene& scene, const RenderTarget& target, DrawList& list);

}  // namespace tp
