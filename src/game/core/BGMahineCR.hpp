#pragma once

#include "game/core/CommonBase.hpp"

namespace tp {
class Animator;
}

// The time machine figure: it materialises in the opening, stands at once for a
// returning player, and fades away at the end of an ending.
class BGMahineCR : public CommonBase {
public:
    void Appear();     // trigger "AppearTrigger"
    void Visible();    // trigger "VisibleTrigger"
    void Invisible();  // trigger "Invisible"

    tp::Animator* GetAnimator() const;
    void SetAnimator(tp::Animator* animator) { _animator = animator; }

private:
    mutable tp::Animator* _animator = nullptr;
};
