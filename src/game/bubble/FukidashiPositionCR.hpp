#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class Image;
class RectTransform;
class Transform;
}  // namespace tp

class FukidashiChaseCR;

// Slides the bubble vertically towards its speaker's anchor point, at constant
// speed over MoveTime, and keeps it inside the panel.
class FukidashiPositionCR : public tp::Component {
public:
    ::FukidashiShapeType FukidashiShapeType =
        ::FukidashiShapeType::Normal;  // of the template: the tail offset
    FukidashiChaseCR* ChaseCR = nullptr;
    tp::Image* ImageCursolUp = nullptr;          // the upper tail: its height is the gap to the anchor
    tp::RectTransform* RectTransform = nullptr;  // the rectangle that moves
    const float Fukidashi_X = 0.0f;
    bool FreezeY = false;
    float Padding = 10.0f;
    float PlayY = 0.0f;  // a new target within this of the current one does not start a move
    float TargetPositionY = 0.0f;
    float MoveTime = 1.0f;
    float MoveTimeCounter = 0.0f;
    tp::Vec3 OrgPosition;

    void Chase(tp::Transform* anchorPoint, bool isAboveHalf, tp::RectTransform* canvas, bool setPositionNow);
    // A hanging bubble hangs from its top edge, a standing one stands on its bottom edge.
    void SetPivot(bool isAboveHalf);
    float ClampPosY(float newPosY, bool isAboveHalf, tp::Vec2 topLeft, tp::Vec2 bottomRight) const;
    // How far the bubble sits below (negative) or above the anchor: the tail's height by shape.
    float GetCursolOffset(bool isAboveHalf) const;
};

// How far a bubble sits below (negative) or above its anchor: the height of its
// upper tail, by the share its outline leaves. Shared with the chasing bubble.
float FukidashiCursolOffset(const tp::Image* cursolUp, FukidashiShapeType shape, bool isAboveHalf);
