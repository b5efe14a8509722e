#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/AnimationEvents.hpp"
#include "game/core/CommonBase.hpp"

namespace tp {
class Animator;
class SpriteRenderer;
}  // namespace tp

// The descendant figure: appears with an animation, or at once, or goes away.
class SisonCR : public CommonBase, public tp::IAnimationEventReceiver {
public:
    tp::SpriteRenderer* SisonHead = nullptr;  // dressed by the colour sets
    tp::SpriteRenderer* SisonBody = nullptr;

    // Run once when the appear animation ends, then cleared.
    const std::function<void()>& AppearedAction() const { return _appearedAction; }
    void set_AppearedAction(std::function<void()> action) { _appearedAction = std::move(action); }

    void Appear();     // trigger "AppearTrigger"
    void Visible();    // trigger "VisibleTrigger"
    void Invisible();  // trigger "Invisible"
    // Lying collapsed (bool "Collapsed") while HP is gone; standing again when cleared.
    void set_Collapsed(bool value);
    void OnAppearAnimationFinished();

    tp::Animator* GetAnimator() const;
    void SetAnimator(tp::Animator* animator) { _animator = animator; }
    // Fast-forward plays the figure's animations faster.
    void SetAnimatorSpeed(float speed);

    bool OnAnimationEvent(std::string_view name) override;

private:
    void Trigger(std::string_view name);
    mutable tp::Animator* _animator = nullptr;
    std::function<void()> _appearedAction;
};
