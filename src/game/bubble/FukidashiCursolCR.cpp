/*
 * Points the tail at a target: the world position is converted to panel space once, then decides
 * both the direction and the sideways place of the two tail images. Chase is told the side, while
 * ChaseInFukidashiLock works it out from heights. The panel and its edges come from
 * FukidashiChaseCR, so without it neither method does anything.
 */
#include "game/bubble/FukidashiCursolCR.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/core/Constants.hpp"

void FukidashiCursolCR::set_Direction(DirectionType direction) {
    // The animator receives the enum's own numbers, which differ from those FukidashiChaserCR
    // sends for the same directions.
    if (Animator != nullptr) Animator->SetInteger("Direction", static_cast<int>(direction));
}

void FukidashiCursolCR::Chase(tp::Transform* target, bool isAboveHalf) {
    tp::RectTransform* canvas =
        FukidashiChaseCR != nullptr ? FukidashiChaseCR->RectTransform_Canvas() : nullptr;
    if (canvas == nullptr || target == nullptr) return;
    const tp::Vec2 p = Constants::WorldToLocalPosition(target->position(), canvas);
    SwitchCursol(p, isAboveHalf);
    CursolChase(p, ImageCursolUp, canvas);
    CursolChase(p, ImageCursolDown, canvas);
}

void FukidashiCursolCR::ChaseInFukidashiLock(tp::Transform* target) {
    tp::RectTransform* canvas =
        FukidashiChaseCR != nullptr ? FukidashiChaseCR->RectTransform_Canvas() : nullptr;
    if (canvas == nullptr || target == nullptr) return;
    const tp::Vec2 p = Constants::WorldToLocalPosition(target->position(), canvas);
    // A target higher than this transform turns the tail up: with the transform at -20 and the
    // target at 35 the direction is Up, unless the target is off to the side.
    SwitchCursol(p, transform().localPosition.y < p.y);
    CursolChase(p, ImageCursolUp, canvas);
    CursolChase(p, ImageCursolDown, canvas);
}

void FukidashiCursolCR::SwitchCursol(tp::Vec2 targetLocalPos, bool isAboveHalf) {
    const tp::Vec2 topLeft = FukidashiChaseCR != nullptr ? FukidashiChaseCR->Vec2_TopLeft : tp::Vec2{};
    const tp::Vec2 bottomRight =
        FukidashiChaseCR != nullptr ? FukidashiChaseCR->Vec2_BottomRight : tp::Vec2{};
    // Sideways wins over up and down; a target exactly on an edge still counts as inside.
    if (targetLocalPos.x < topLeft.x)
        set_Direction(DirectionType::Left);
    else if (targetLocalPos.x > bottomRight.x)
        set_Direction(DirectionType::Right);
    else
        set_Direction(isAboveHalf ? DirectionType::Up : DirectionType::Down);
}

void FukidashiCursolCR::CursolChase(tp::Vec2 targetLocalPos, tp::Image* cursol, tp::RectTransform* canvas) {
    if (cursol == nullptr || canvas == nullptr || !cursol->gameObject().activeInHierarchy()) return;
    tp::Vec3& local = cursol->transform().localPosition;
    // The limits keep the tail on the bubble's edge: a target at x 90 leaves the image at 64.
    local = {std::clamp(targetLocalPos.x, Cursol_Min_X, Cursol_Max_X), local.y, local.z};
}

void FukidashiCursolCR::Center() {
    Center(ImageCursolUp);
    Center(ImageCursolDown);
}

void FukidashiCursolCR::Center(tp::Image* image) {
    if (image == nullptr) return;
    tp::Vec3& local = image->transform().localPosition;
    local = {0.0f, local.y, local.z};
}
