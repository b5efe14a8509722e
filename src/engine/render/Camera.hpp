#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {

class RectTransform;
class Scene;

// An orthographic camera looking down the z axis at the world objects. Over its
// frame (the canvas's letterboxed area) it sees orthographicSize world units above
// and below its position, so world and UI stay in step; it draws over the whole
// window at that scale, showing more world where the window is taller or wider
// than the frame. Screen points are window pixels with
// the origin at the bottom left, y up (as in InputSnapshot); z is the depth in
// front of the camera.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();

    // Where the camera draws in the window (pixels, origin bottom left): the whole
    // window, set by ApplyScreen.
    Rect pixelRect() const { return _pixelRect; }
    // The height in pixels over which it sees 2 * orthographicSize units; the
    // pixel rectangle's own height when not given.
    void SetPixelRect(Rect pixels, float frameHeight = 0.0f) {
        _pixelRect = pixels;
        _frameHeight = frameHeight > 0.0f ? frameHeight : pixels.height;
    }
    float aspect() const;
    // Window pixels per world unit.
    float PixelsPerUnit() const;
    // The world rectangle the camera shows over its whole pixel rectangle.
    Rect ViewWorldRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // A screen point into the local space of a UI rectangle (relative to its pivot),
    // through the rectangle's canvas. False when the rectangle is under no canvas
    // or has no size on screen.
    bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) const;

    // The scene's main camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* Main(const Scene& scene);

private:
    Rect _pixelRect{0.0f, 0.0f, 360.0f, 640.0f};
    float _frameHeight = 640.0f;
};

}  // namespace tp
