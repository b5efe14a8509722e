/*
 * Keeps a bubble tied to its speaker by choosing one of two anchors and passing it to the
 * position, cursor and font helpers. set_Speaker finds the anchors and set_RectTransform_Canvas
 * stores the canvas corners; until both are set, FirstSetting and OnUpdate do nothing.
 * FirstSetting makes the initial choice of side, and OnUpdate then revises _IsAboveHalf, which it
 * also needs as input for the next decision.
 */
#include "game/bubble/FukidashiChaseCR.hpp"

#include <functional>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiCursolCR.hpp"
#include "game/bubble/FukidashiFontSizeCR.hpp"
#include "game/bubble/FukidashiPositionCR.hpp"
#include "game/core/Constants.hpp"
#include "game/core/UpdateManager.hpp"

void FukidashiChaseCR::OnEnable() {
    UpdateManager::Register(this);
}
void FukidashiChaseCR::OnDisable() {
    UpdateManager::Unregister(this);
}

void FukidashiChaseCR::set_Speaker(tp::GameObject* speaker) {
    // A null speaker is ignored, and the previous one stays with its anchors.
    if (speaker == nullptr) return;
    _Speaker = speaker;
    Transform_Anchor_Up = nullptr;
    Transform_Anchor_Down = nullptr;
    // Hierarchy order, the speaker first; a later tagged object wins, and the walk
    // ends as soon as both anchors are known.
    std::function<bool(tp::GameObject&)> walk = [&](tp::GameObject& object) {
        if (object.tag() == Constants::TAGNAME_FUKIDASHIANCHOR_UP) Transform_Anchor_Up = &object;
        if (object.tag() == Constants::TAGNAME_FUKIDASHIANCHOR_DOWN) Transform_Anchor_Down = &object;
        if (Transform_Anchor_Up && Transform_Anchor_Down) return true;
        for (const auto& child : object.children())
            if (walk(*child)) return true;
        return false;
    };
    walk(*speaker);
    if (!Transform_Anchor_Up) Transform_Anchor_Up = speaker;
    if (!Transform_Anchor_Down) Transform_Anchor_Down = speaker;
}

void FukidashiChaseCR::set_RectTransform_Canvas(tp::RectTransform* canvas) {
    if (canvas == nullptr) return;
    _RectTransform_Canvas = canvas;
    const tp::Rect r = canvas->rect();
    // The height tests below measure against these stored corners, not the live rectangle.
    Vec2_BottomRight = {r.xMax(), r.yMin()};
    Vec2_TopLeft = {r.xMin(), r.yMax()};
}

// Falls back to the speaker itself when the stored anchor is gone, and to null when the speaker is
// gone too.
tp::Transform* FukidashiChaseCR::AnchorUp() {
    if (tp::GameObject* o = Transform_Anchor_Up.Get()) return &o->transform();
    tp::GameObject* speaker = _Speaker.Get();
    return speaker != nullptr ? &speaker->transform() : nullptr;
}

tp::Transform* FukidashiChaseCR::AnchorDown() {
    if (tp::GameObject* o = Transform_Anchor_Down.Get()) return &o->transform();
    tp::GameObject* speaker = _Speaker.Get();
    return speaker != nullptr ? &speaker->transform() : nullptr;
}

// The first decision, with no earlier side to respect: on a canvas from -320 to 320, the anchor
// counts as above over 220.
bool FukidashiChaseCR::GetIsAboveHarf(tp::RectTransform* canvas, tp::Transform* anchor_Up) {
    if (anchor_Up == nullptr) return false;
    const float y = Constants::WorldToLocalPosition(anchor_Up->position(), canvas).y;
    return y > Vec2_TopLeft.y - 100.0f;
}

bool FukidashiChaseCR::GetIsAboveHarf(tp::RectTransform* canvas, tp::Transform* anchor_Up, bool isAboveHarf) {
    if (anchor_Up == nullptr) return isAboveHarf;
    const float y = Constants::WorldToLocalPosition(anchor_Up->position(), canvas).y;
    // The two limits lie far apart so that the side does not flicker. From -320 to 320 with PlayY
    // 0, the bubble switches to above over 270 and back only under -270; between them the old side
    // holds. PlayY shifts both limits alike.
    if (isAboveHarf) return !(y < Vec2_BottomRight.y + 50.0f + PlayY);
    return y > Vec2_TopLeft.y - 50.0f + PlayY;
}

tp::Transform* FukidashiChaseCR::GetAnchorPoint(bool isAboveHalf) {
    return isAboveHalf ? AnchorDown() : AnchorUp();
}

void FukidashiChaseCR::FirstSetting() {
    tp::RectTransform* canvas = RectTransform_Canvas();
    if (canvas == nullptr || Speaker() == nullptr) return;
    _IsAboveHalf = GetIsAboveHarf(canvas, AnchorUp());
    // The last argument is true only for this first placement; OnUpdate passes false.
    if (PositionCR != nullptr) PositionCR->Chase(GetAnchorPoint(_IsAboveHalf), _IsAboveHalf, canvas, true);
}

void FukidashiChaseCR::NewPageWasSet() {
    if (AjustFontSize && FontSizeCR != nullptr) FontSizeCR->ResetFontSize();
}

void FukidashiChaseCR::OnUpdate(float /*delta_time*/) {
    tp::RectTransform* canvas = RectTransform_Canvas();
    if (canvas == nullptr || Speaker() == nullptr) return;
    const bool above = GetIsAboveHarf(canvas, AnchorUp(), _IsAboveHalf);
    if (above != _IsAboveHalf) {
        // A change of side resets the font size before AjustFont below works on the new side.
        if (AjustFontSize && FontSizeCR != nullptr) FontSizeCR->ResetFontSize();
        _IsAboveHalf = above;
    }
    tp::Transform* target = GetAnchorPoint(above);
    if (ChasePosition && PositionCR != nullptr) PositionCR->Chase(target, above, canvas, false);
    if (ChaseCursol && CursolCR != nullptr) {
        // When the bubble does not follow the speaker, the cursor takes its locked variant, which
        // needs no side.
        if (ChasePosition)
            CursolCR->Chase(target, above);
        else
            CursolCR->ChaseInFukidashiLock(target);
    }
    if (AjustFontSize && FontSizeCR != nullptr) FontSizeCR->AjustFont(above);
}
