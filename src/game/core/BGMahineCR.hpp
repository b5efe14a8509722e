#pragma once

#include <string_view>

#include "game/core/CommonBase.hpp"

namespace tp {
class Animator;
}

// The time machine figure. For now it appears and shows; the item send animates it later.
class BGMahineCR : public CommonBase {
public:
    void Appear();   // trigger "AppearTrigger"
    void Visible();  // trigger "VisibleTrigger"

    tp::Animator* GetAnimator() const;
    void SetAnimator(tp::Animator* animator) { _animator = animator; }

private:
    mutable tp::Animator* _animator = nullptr;
};
