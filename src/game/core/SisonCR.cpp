/*
 * Drives the figure's Animator through triggers, a bool and a speed, and hands the end of the
 * appear animation to a one-shot callback. The animation's event arrives in OnAnimationEvent,
 * which runs that callback.
 */
#include "game/core/SisonCR.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"

tp::Animator* SisonCR::GetAnimator() const {
    // Looked up on first use and kept; an animator given through SetAnimator takes precedence.
    if (_animator == nullptr) _animator = gameObject().GetComponent<tp::Animator>();
    return _animator;
}

void SisonCR::Trigger(std::string_view name) {
    if (tp::Animator* animator = GetAnimator()) animator->SetTrigger(name);
}

void SisonCR::Appear() {
    Trigger("AppearTrigger");
}
void SisonCR::Visible() {
    Trigger("VisibleTrigger");
}
void SisonCR::Invisible() {
    Trigger("Invisible");
}

void SisonCR::set_Collapsed(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool("Collapsed", value);
}

void SisonCR::SetAnimatorSpeed(float speed) {
    if (tp::Animator* animator = GetAnimator()) animator->speed = speed;
}

void SisonCR::OnAppearAnimationFinished() {
    if (!_appearedAction) return;
    // Cleared first: the action may set the next one.
    std::function<void()> action = std::move(_appearedAction);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _appearedAction = nullptr;
    action();
}

bool SisonCR::OnAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    OnAppearAnimationFinished();
    return true;
}
