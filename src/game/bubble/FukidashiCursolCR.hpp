#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {
class Animator;
class Image;
class RectTransform;
class Transform;
}  // namespace tp

class FukidashiChaseCR;

// Turns the bubble's tail towards the speaker and slides it along the bubble's edge.
class FukidashiCursolCR : public tp::Component {
public:
    enum class DirectionType { Down = 0, Up = 1, Right = 2, Left = 3 };

    ::FukidashiChaseCR* FukidashiChaseCR = nullptr;
    tp::Animator* Animator = nullptr;  // takes the integer "Direction"
    tp::Image* ImageCursolUp = nullptr;
    tp::Image* ImageCursolDown = nullptr;
    float Cursol_Min_X = -64.0f;
    float Cursol_Max_X = 64.0f;

    void set_Direction(DirectionType direction);

    void Chase(tp::Transform* target, bool isAboveHalf);
    // For a bubble that does not move: the side comes from where the tail is.
    void ChaseInFukidashiLock(tp::Transform* target);
    void SwitchCursol(tp::Vec2 targetLocalPos, bool isAboveHalf);
    void CursolChase(tp::Vec2 targetLocalPos, tp::Image* cursol, tp::RectTransform* canvas);
    void Center();
    void Center(tp::Image* image);
};
