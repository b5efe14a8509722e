/*
 * Converts points between an object's own space and the world by walking up its parents, applying
 * scale and offset but not rotation; position and TransformPoint call each other one level higher
 * each time until a root ends the recursion.
 */
#include "engine/object/Transform.hpp"

#include "engine/object/GameObject.hpp"

namespace tp {

Transform* Transform::parent() const {
    GameObject* p = _owner->parent();
    return p != nullptr ? &p->transform() : nullptr;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* t = parent(); t != nullptr; t = t->parent())
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec3 p = position();
    return {p.x + local.x * s.x, p.y + local.y * s.y, p.z + local.z * s.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 p = position();
    // A zero scale flattens the axis, so the local value cannot be recovered; 0 is returned
    // instead of infinity or NaN.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(world.x - p.x, s.x), div(world.y - p.y, s.y), div(world.z - p.z, s.z)};
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

}  // namespace tp
