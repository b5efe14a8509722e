#pragma once

#include "engine/math/Vector.hpp"

namespace tp {

class GameObject;

// Position and scale of an object relative to its parent. Rotation is about the
// view axis only and does not propagate to children (nothing here needs it to).
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float localRotationZ = 0.0f;  // degrees, counter-clockwise

    GameObject& gameObject() const { return *_owner; }
    Transform* parent() const;

    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;  // product of the scales up the hierarchy
    // Maps a point given in this transform's local space into world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    GameObject* _owner;
};

}  // namespace tp
