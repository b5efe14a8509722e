/*
 * Keeps a bubble beside its speaker, working in the panel's local space. Once speaker and panel
 * are both set, PlaceNow puts the bubble at its height without easing; from then on Update decides
 * the side, sets the pivot, turns and slides the tail, eases the height and finally checks the
 * font size. That order matters: the font check measures from the pivot set earlier in the same
 * frame. _IsAboveHalf true means the speaker is high in the panel and the bubble hangs below him.
 */
#include "game/bubble/FukidashiChaserCR.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiPositionCR.hpp"
#include "game/core/Constants.hpp"

tp::Vec2 FukidashiChaserCR::Local(const tp::Transform& t) const {
    return Constants::WorldToLocalPosition(t.position(), RectTransform_Canvas());
}

void FukidashiChaserCR::set_Speaker(tp::GameObject* speaker) {
    if (speaker != nullptr) {
        // Direct children only; anchors found for an earlier speaker stay when this one lacks them.
        for (const auto& child : speaker->children()) {
            if (child->tag() == TAGNAME_FUKIDASHIANCHOR_UP) Transform_Anchor_Up = child.get();
            if (child->tag() == TAGNAME_FUKIDASHIANCHOR_DOWN) Transform_Anchor_Down = child.get();
        }
    }
    _Speaker = speaker;
    if (speaker == nullptr) return;
    if (RectTransform_Canvas() != nullptr) PlaceNow();
}

void FukidashiChaserCR::set_RectTransform_Canvas(tp::RectTransform* canvas) {
    if (canvas == nullptr) return;
    _RectTransform_Canvas = canvas;
    // Corner 0 serves as bottom left and corner 1 as top left. The edges are read here and nowhere
    // else, so a panel that changes size has to be set again.
    const auto corners = canvas->GetWorldCorners();
    const tp::Transform& t = canvas->transform();
    Vec2_BottomLeft = t.InverseTransformPoint(corners[0]).XY();
    Vec2_TopLeft = t.InverseTransformPoint(corners[1]).XY();
    if (Speaker() != nullptr) PlaceNow();
}

void FukidashiChaserCR::PlaceNow() {
    // Decided without hysteresis, since the old side may stem from another speaker or panel. Pivot
    // and tail follow in the next Update.
    _IsAboveHalf = GetIsAboveHarf();
    FukidashiChase(GetAnchorPoint(_IsAboveHalf), _IsAboveHalf, RectTransform_Canvas(), true);
}

void FukidashiChaserCR::NewPageWasSet() {
    if (TextMain != nullptr) TextMain->fontSize = Max_FontSize;
}

bool FukidashiChaserCR::GetIsAboveHarf() {
    tp::GameObject* speaker = Speaker();
    if (speaker == nullptr) return false;
    tp::GameObject* up = Transform_Anchor_Up.Get();
    const float u = Local(up != nullptr ? up->transform() : speaker->transform()).y;
    // Near the top there is no room above him, so his own height no longer counts: with the top at
    // 160, an upper anchor at 61 gives true.
    if (u > Vec2_TopLeft.y - 100.0f) return true;
    return Local(speaker->transform()).y > AboveLocalPosY;
}

bool FukidashiChaserCR::GetIsAboveHarf(bool isAboveHalf) {
    tp::GameObject* speaker = Speaker();
    if (speaker == nullptr) return isAboveHalf;
    tp::GameObject* up = Transform_Anchor_Up.Get();
    const float u = Local(up != nullptr ? up->transform() : speaker->transform()).y;
    if (u > Vec2_TopLeft.y - 100.0f) return true;
    const float s = Local(speaker->transform()).y;
    // PlayY turns the dividing line at 0 into a band: with 10, the upper state lasts until the
    // speaker is at -10 or lower, and the lower state until he is above 10. With 0 both limits
    // coincide.
    return isAboveHalf ? s > AboveLocalPosY - PlayY : s > AboveLocalPosY + PlayY;
}

tp::Transform* FukidashiChaserCR::GetAnchorPoint(bool isAboveHalf) {
    // The names cross over: a high speaker is pointed at from below, hence his lower anchor.
    // Without that anchor his own position serves; without a speaker the result is null, which the
    // chasing methods accept.
    tp::GameObject* anchor = isAboveHalf ? Transform_Anchor_Down.Get() : Transform_Anchor_Up.Get();
    if (anchor != nullptr) return &anchor->transform();
    tp::GameObject* speaker = Speaker();
    return speaker != nullptr ? &speaker->transform() : nullptr;
}

void FukidashiChaserCR::SetPivot(bool isAboveHalf) {
    if (RectTransformFukidashi == nullptr) return;
    // The pivot sits on the edge facing the speaker, top for a hanging bubble and bottom for a
    // standing one, so longer text grows away from him. Zeroing the position then puts that edge
    // on the parent's origin.
    RectTransformFukidashi->SetPivot(isAboveHalf ? tp::Vec2{0.5f, 1.0f} : tp::Vec2{0.5f, 0.0f});
    RectTransformFukidashi->transform().localPosition = {0.0f, 0.0f, 0.0f};
}

void FukidashiChaserCR::SwitchCursol(tp::Transform* target, bool isAboveHalf) {
    tp::RectTransform* canvas = RectTransform_Canvas();
    if (target == nullptr || canvas == nullptr || Animator == nullptr) return;
    // The panel's corners and the target compared in the panel's own space: the
    // target is a world object seen through the camera, the corners are UI points.
    const float x = Local(*target).x;
    int direction = isAboveHalf ? 1 : 2;
    if (x < canvas->rect().xMin())
        direction = 4;
    else if (x > canvas->rect().xMax())
        direction = 3;
    Animator->SetInteger("Direction", direction);
}

void FukidashiChaserCR::CursolChase(tp::Transform* target, tp::Image* cursol) {
    if (target == nullptr || cursol == nullptr || RectTransform_Canvas() == nullptr ||
        !cursol->gameObject().activeInHierarchy())
        return;
    tp::Vec3& local = cursol->transform().localPosition;
    local = {std::clamp(Local(*target).x, Cursol_Min_X, Cursol_Max_X), local.y, local.z};
}

float FukidashiChaserCR::GetCursolOffset(bool isAboveHalf) const {
    return FukidashiCursolOffset(ImageCursolUp, FukidashiShapeType, isAboveHalf);
}

void FukidashiChaserCR::FukidashiChase(tp::Transform* anchorPoint, bool isAboveHalf,
                                       tp::RectTransform* canvas, bool setPositionNow) {
    if (_FreezeY || RectTransform == nullptr || anchorPoint == nullptr || canvas == nullptr) return;
    const float y = Local(*anchorPoint).y;
    const float off = GetCursolOffset(isAboveHalf);
    // An anchor past the top for a hanging bubble, or past the bottom for a standing one, is
    // replaced by that panel edge, so the bubble does not follow its speaker out.
    float a = y + off;
    // The edge of the panel itself, no margin.
    if (isAboveHalf && y > Vec2_TopLeft.y) a = Vec2_TopLeft.y + off;
    if (!isAboveHalf && y < Vec2_BottomLeft.y) a = Vec2_BottomLeft.y + off;

    tp::Transform& moving = RectTransform->transform();
    const float z = moving.localPosition.z;
    // A new target counts only when it leaves the PlayY band around the last one, so small
    // movements do not restart the easing. Counter, start and Distance change together with it,
    // because the progress below is computed from them.
    if (a < _TargetPositionY - PlayY || a > _TargetPositionY + PlayY) {
        MoveTimeCounter = 0.0f;
        OrgPosition = {Fukidashi_X, _TargetPositionY, z};
        Distance = std::abs(a - _TargetPositionY);
        _TargetPositionY = a;
    }
    if (setPositionNow) {
        _TargetPositionY = a;
        OrgPosition = {Fukidashi_X, a, z};
        Distance = 0.0f;
        moving.localPosition = {Fukidashi_X, a, z};
        return;
    }
    // Progress is elapsed time over travel time: a Distance of 150 at 300 per second gives t = 0.5
    // after 0.25 s. A zero Distance counts as arrived, which also avoids the division.
    float t = Distance > 0.0f ? std::min(ChaseSpeedYPerSec * MoveTimeCounter / Distance, 1.0f) : 1.0f;
    // Smoothstep, slow at both ends, so ChaseSpeedYPerSec is the average speed: t = 0.25 becomes
    // 0.15625.
    const float e = std::clamp(t * t * (3.0f - 2.0f * t), 0.0f, 1.0f);
    const tp::Vec3 target{Fukidashi_X, _TargetPositionY, z};
    moving.localPosition = OrgPosition + (target - OrgPosition) * e;
}

float FukidashiChaserCR::GetWorldPositionOfFukidashiCornerOfNoCursol(bool isAboveHalf) {
    const tp::RectTransform* body = ImageFukidashi != nullptr ? ImageFukidashi->rectTransform() : nullptr;
    if (body == nullptr) {
        tp::Log::Error("Image Fukidashi is null.");
        return 0.0f;
    }
    // The body is a UI element: its position is already in canvas units.
    const float y =
        RectTransform_Canvas()->transform().InverseTransformPoint(ImageFukidashi->transform().position()).y;
    const float height = body->rect().height;
    // The result is a height in the panel's space, despite the name. y belongs to the pivot, which
    // SetPivot has put on the edge facing the speaker, so the body's height leads to the opposite
    // edge.
    return isAboveHalf ? y - height : y + height;
}

void FukidashiChaserCR::AutoFitFontSize(bool isAboveHalf) {
    if (RectTransform_Canvas() == nullptr) return;
    const float edge = GetWorldPositionOfFukidashiCornerOfNoCursol(isAboveHalf);
    const bool sticksOut = isAboveHalf ? edge < Vec2_BottomLeft.y : edge > Vec2_TopLeft.y;
    // One step per check: 12 becomes 10, where the default minimum stops it. The size goes back up
    // with a new page or a change of side.
    if (sticksOut && TextMain != nullptr && TextMain->fontSize > Min_FontSize) TextMain->fontSize -= 2;
}

void FukidashiChaserCR::Update(float deltaTime) {
    MoveTimeCounter += deltaTime;
    tp::RectTransform* canvas = RectTransform_Canvas();
    if (Speaker() == nullptr || canvas == nullptr) return;
    const bool above = GetIsAboveHarf(_IsAboveHalf);
    if (above != _IsAboveHalf) {
        if (TextMain != nullptr) TextMain->fontSize = Max_FontSize;
        _IsAboveHalf = above;
    }
    SetPivot(above);
    tp::Transform* target = GetAnchorPoint(above);
    SwitchCursol(target, above);
    CursolChase(target, ImageCursolUp);
    CursolChase(target, ImageCursolDown);
    FukidashiChase(target, above, canvas, false);
    Timer_AutoFitFontSize += deltaTime;
    // The timer restarts from zero without carrying the rest over: frames of 0.02 s give a check
    // on every third one, at 0.06.
    if (Timer_AutoFitFontSize >= Interval_AutoFitFontSize) {
        Timer_AutoFitFontSize = 0.0f;
        AutoFitFontSize(above);
    }
}
