/*
 * Maps between window pixels and world units with one scale, PixelsPerUnit, and the distance from
 * the camera's position, which falls on the centre of the pixel rectangle. WorldToScreenPoint and
 * ScreenToWorldPoint undo each other, while UI points go through their canvas and ignore the
 * camera's position. Main finds the scene's camera by a depth-first search.
 */
#include "engine/render/Camera.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

float Camera::aspect() const {
    return _pixelRect.height > 0.0f ? _pixelRect.width / _pixelRect.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // With the defaults this is 640 / (2 * 5) = 64. The fallback of 1 keeps the callers from
    // dividing by zero.
    return orthographicSize > 0.0f && _frameHeight > 0.0f ? _frameHeight / (2.0f * orthographicSize) : 1.0f;
}

Rect Camera::ViewWorldRect() const {
    const Vec3 eye = transform().position();
    const float ppu = PixelsPerUnit();
    const float w = _pixelRect.width / ppu;
    const float h = _pixelRect.height / ppu;
    return {eye.x - w * 0.5f, eye.y - h * 0.5f, w, h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float ppu = PixelsPerUnit();
    return {_pixelRect.Center().x + (world.x - eye.x) * ppu, _pixelRect.Center().y + (world.y - eye.y) * ppu,
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = transform().position();
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - _pixelRect.Center().x) / ppu,
            eye.y + (screen.y - _pixelRect.Center().y) / ppu, eye.z + screen.z};
}

bool Camera::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) const {
    const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    if (canvas == nullptr) return false;
    rect.GetWorldCorners();  // brings the positions of the chain up to date
    const Vec3 scale = rect.transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    local = rect.transform().InverseTransformPoint(Vec3(canvas->ScreenToCanvas(screen))).XY();
    return true;
}

namespace {
Camera* FindCamera(const GameObject& object, bool wantTag) {
    // Returning here skips the children too, so a camera below an inactive object is not found.
    if (!object.activeSelf() || object.IsDestroyPending()) return nullptr;
    if (!wantTag || object.tag() == "MainCamera")
        if (Camera* c = object.GetComponent<Camera>(); c != nullptr && c->enabled()) return c;
    for (const auto& child : object.children())
        if (Camera* c = FindCamera(*child, wantTag)) return c;
    return nullptr;
}
}  // namespace

Camera* Camera::Main(const Scene& scene) {
    // The tagged pass covers all roots before the untagged one starts, so a tagged camera in the
    // last root beats an untagged one in the first.
    for (bool wantTag : {true, false})
        for (const auto& root : scene.roots())
            if (Camera* c = FindCamera(*root, wantTag)) return c;
    return nullptr;
}

}  // namespace tp
