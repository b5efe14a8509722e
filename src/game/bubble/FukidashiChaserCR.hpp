#pragma once

#include <string>

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Object.hpp"
#include "game/core/Enums.hpp"
#include "game/core/IFontSizeLimits.hpp"

namespace tp {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace tp

// A self-contained follower for a bubble with a plain text field: side decision
// against the middle of the panel, eased moves at a fixed speed, tail direction
// (1 up, 2 down, 3 right, 4 left) and font fitting in one component. Values are
// in the panel's local space, as for the speech bubbles.
class FukidashiChaserCR : public tp::Component, public IFontSizeLimits {
public:
    ::FukidashiShapeType FukidashiShapeType = ::FukidashiShapeType::Normal;
    tp::Image* ImageCursolUp = nullptr;
    tp::Image* ImageCursolDown = nullptr;
    tp::Image* ImageFukidashi = nullptr;
    tp::Text* TextMain = nullptr;
    tp::Animator* Animator = nullptr;                     // takes the integer "Direction"
    tp::RectTransform* RectTransformFukidashi = nullptr;  // the body: pivot switched, kept at the origin
    tp::RectTransform* RectTransform = nullptr;           // the rectangle that moves
    tp::Weak<tp::GameObject> Transform_Anchor_Up;
    tp::Weak<tp::GameObject> Transform_Anchor_Down;
    float Cursol_Min_X = -37.25f;
    float Cursol_Max_X = 37.25f;
    const float Fukidashi_X = 0.0f;
    const float AboveLocalPosY = 0.0f;  // the panel's dividing line
    const std::string TAGNAME_FUKIDASHIANCHOR_UP = "FukidashiAnchor_Up";
    const std::string TAGNAME_FUKIDASHIANCHOR_DOWN = "FukidashiAnchor_Down";
    int Max_FontSize = 12;
    int Min_FontSize = 10;
    const float Interval_AutoFitFontSize = 0.05f;
    float Timer_AutoFitFontSize = 0.0f;
    float PlayY = 0.0f;
    float ChaseSpeedYPerSec = 300.0f;

    tp::GameObject* Speaker() const { return _Speaker.Get(); }
    // Takes the anchors from the speaker's direct children; places the bubble at
    // once when the panel is known.
    void set_Speaker(tp::GameObject* speaker);
    tp::RectTransform* RectTransform_Canvas() const { return _RectTransform_Canvas.Get(); }
    // Ignores a missing panel; places the bubble at once when the speaker is known.
    void set_RectTransform_Canvas(tp::RectTransform* canvas);
    bool FreezeY() const { return _FreezeY; }
    void set_FreezeY(bool value) { _FreezeY = value; }

    void NewPageWasSet();
    // Sets Max_FontSize and Min_FontSize.
    void SetFontSizeLimits(int maxFontSize, int minFontSize) override {
        Max_FontSize = maxFontSize;
        Min_FontSize = minFontSize;
    }

    bool GetIsAboveHarf();
    bool GetIsAboveHarf(bool isAboveHalf);
    tp::Transform* GetAnchorPoint(bool isAboveHalf);
    void SetPivot(bool isAboveHalf);
    void SwitchCursol(tp::Transform* target, bool isAboveHalf);
    void CursolChase(tp::Transform* target, tp::Image* cursol);
    void FukidashiChase(tp::Transform* anchorPoint, bool isAboveHalf, tp::RectTransform* canvas,
                        bool setPositionNow);
    float GetCursolOffset(bool isAboveHalf) const;
    void AutoFitFontSize(bool isAboveHalf);
    float GetWorldPositionOfFukidashiCornerOfNoCursol(bool isAboveHalf);

    bool IsAboveHalf() const { return _IsAboveHalf; }
    float TargetPositionY() const { return _TargetPositionY; }

protected:
    void Update(float deltaTime) override;

private:
    void PlaceNow();
    tp::Vec2 Local(const tp::Transform& t) const;

    tp::Weak<tp::GameObject> _Speaker;
    tp::Weak<tp::RectTransform> _RectTransform_Canvas;
    tp::Vec2 Vec2_BottomLeft;
    tp::Vec2 Vec2_TopLeft;
    bool _FreezeY = false;
    float _TargetPositionY = 0.0f;
    bool _IsAboveHalf = false;
    float MoveTimeCounter = 0.0f;
    tp::Vec3 OrgPosition;
    float Distance = 0.0f;
};
