/*
 * Chase turns the anchor's world position into a height in the canvas, clamps it, adds the tail
 * gap, and then jumps, starts a slide or advances one. TargetPositionY, OrgPosition and
 * MoveTimeCounter carry a slide from call to call, so it advances only while Chase keeps being
 * called.
 */
#include "game/bubble/FukidashiPositionCR.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/core/Constants.hpp"

void FukidashiPositionCR::SetPivot(bool isAboveHalf) {
    if (RectTransform != nullptr)
        RectTransform->SetPivot(isAboveHalf ? tp::Vec2{0.5f, 1.0f} : tp::Vec2{0.5f, 0.0f});
}

float FukidashiPositionCR::ClampPosY(float newPosY, bool isAboveHalf, tp::Vec2 topLeft,
                                     tp::Vec2 bottomRight) const {
    // One edge is checked per case: with topLeft.y 100 and Padding 10, a hanging bubble's anchor
    // height is capped at 90.
    if (isAboveHalf) return std::min(newPosY, topLeft.y - Padding);
    return std::max(newPosY, bottomRight.y + Padding);
}

float FukidashiCursolOffset(const tp::Image* cursolUp, FukidashiShapeType shape, bool isAboveHalf) {
    float height = 0.0f;
    if (cursolUp != nullptr)
        if (const tp::RectTransform* rt = cursolUp->rectTransform()) height = rt->rect().height;
    float share = 1.0f;
    if (shape == FukidashiShapeType::Hard) share = 0.3f;
    if (shape == FukidashiShapeType::MokuMoku) share = 0.5f;
    // A tail 24 high gives a gap of 24 for Normal, 12 for MokuMoku and 7.2 for Hard, negative when
    // the bubble hangs.
    return isAboveHalf ? -height * share : height * share;
}

float FukidashiPositionCR::GetCursolOffset(bool isAboveHalf) const {
    return FukidashiCursolOffset(ImageCursolUp, FukidashiShapeType, isAboveHalf);
}

void FukidashiPositionCR::Chase(tp::Transform* anchorPoint, bool isAboveHalf, tp::RectTransform* canvas,
                                bool setPositionNow) {
    if (FreezeY || RectTransform == nullptr) return;
    SetPivot(isAboveHalf);
    tp::Vec2 topLeft, bottomRight;
    if (ChaseCR != nullptr) {
        topLeft = ChaseCR->Vec2_TopLeft;
        bottomRight = ChaseCR->Vec2_BottomRight;
    }
    float y =
        anchorPoint != nullptr ? Constants::WorldToLocalPosition(anchorPoint->position(), canvas).y : 0.0f;
    y = ClampPosY(y, isAboveHalf, topLeft, bottomRight);
    // The gap comes after the clamp, so the limits apply to the anchor height, not to the final
    // edge.
    y += GetCursolOffset(isAboveHalf);

    tp::Transform& moving = RectTransform->transform();
    const float z = moving.localPosition.z;
    if (setPositionNow) {
        TargetPositionY = y;
        // A full counter marks the slide as finished, so the next call doesn't replay one from an
        // old OrgPosition.
        MoveTimeCounter = MoveTime;
        moving.localPosition = {Fukidashi_X, TargetPositionY, z};
        return;
    }
    if (y < TargetPositionY - PlayY || y > TargetPositionY + PlayY) {
        // A move starts from the previous target, not from where the bubble is now.
        MoveTimeCounter = 0.0f;
        OrgPosition = {Fukidashi_X, TargetPositionY, z};
        TargetPositionY = y;
        return;
    }
    MoveTimeCounter += scene().Time().deltaTime;
    // A MoveTime of zero or less finishes at once. Otherwise, 0.25 s into a 1 s slide from 40 to
    // 80 the bubble is at 50.
    const float t = MoveTime > 0.0f ? MoveTimeCounter / MoveTime : 1.0f;
    const tp::Vec3 target{Fukidashi_X, TargetPositionY, z};
    if (t >= 1.0f)
        moving.localPosition = target;
    else
        moving.localPosition = OrgPosition + (target - OrgPosition) * std::max(t, 0.0f);
}
