#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/IUpdatable.hpp"

namespace tp {
class GameObject;
class RectTransform;
class Transform;
}  // namespace tp

class FukidashiPositionCR;
class FukidashiCursolCR;
class FukidashiFontSizeCR;

// Keeps a speech bubble beside its speaker: decides every frame whether the
// bubble hangs below him or stands above him and drives the vertical move, the
// tail and the font fitting. All values are in the local space of the panel
// (RectTransform_Canvas), x to the right, y up.
class FukidashiChaseCR : public CommonBase, public IUpdatable {
public:
    FukidashiPositionCR* PositionCR = nullptr;
    FukidashiCursolCR* CursolCR = nullptr;  // may be missing: no tail
    FukidashiFontSizeCR* FontSizeCR = nullptr;
    bool ChasePosition = true;
    bool ChaseCursol = true;
    bool AjustFontSize = true;
    // The speaker's points a bubble above (Up) or below (Down) him points to;
    // the speaker himself when he has no such tagged object.
    tp::Weak<tp::GameObject> Transform_Anchor_Up;
    tp::Weak<tp::GameObject> Transform_Anchor_Down;
    tp::Vec2 Vec2_BottomRight;  // the panel's right x and bottom y
    tp::Vec2 Vec2_TopLeft;      // the panel's left x and top y
    float PlayY = 30.0f;        // slack of the side decision

    tp::GameObject* Speaker() const { return _Speaker.Get(); }
    // Ignores a missing speaker. Finds the anchors among the speaker and all his
    // descendants (inactive ones too), by the tags "Fukidashi_Up" and "Fukidashi_Down".
    void set_Speaker(tp::GameObject* speaker);
    tp::RectTransform* RectTransform_Canvas() const { return _RectTransform_Canvas.Get(); }
    // Ignores a missing panel; reads the panel's edges.
    void set_RectTransform_Canvas(tp::RectTransform* canvas);

    // Decides the side afresh and puts the bubble in its place at once.
    void FirstSetting();
    void NewPageWasSet();
    // The first decision: the speaker's upper anchor is within 100 of the panel's top.
    bool GetIsAboveHarf(tp::RectTransform* canvas, tp::Transform* anchor_Up);
    // Later decisions, with hysteresis around the current value.
    bool GetIsAboveHarf(tp::RectTransform* canvas, tp::Transform* anchor_Up, bool isAboveHarf);
    // The lower anchor for a hanging bubble, else the upper one; the speaker without it.
    tp::Transform* GetAnchorPoint(bool isAboveHalf);

    void OnUpdate(float delta_time) override;

    bool IsAboveHalf() const { return _IsAboveHalf; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    tp::Transform* AnchorUp();
    tp::Transform* AnchorDown();

    bool _IsAboveHalf = false;
    tp::Weak<tp::GameObject> _Speaker;
    tp::Weak<tp::RectTransform> _RectTransform_Canvas;
};
