/*
 * Each of the three calls fires one trigger on the object's Animator, which is looked up on first
 * use and then kept; with no Animator the call does nothing.
 */
#include "game/core/BGMahineCR.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"

tp::Animator* BGMahineCR::GetAnimator() const {
    if (_animator == nullptr) _animator = gameObject().GetComponent<tp::Animator>();
    return _animator;
}

void BGMahineCR::Appear() {
    if (tp::Animator* animator = GetAnimator()) animator->SetTrigger("AppearTrigger");
}

void BGMahineCR::Visible() {
    if (tp::Animator* animator = GetAnimator()) animator->SetTrigger("VisibleTrigger");
}

void BGMahineCR::Invisible() {
    if (tp::Animator* animator = GetAnimator()) animator->SetTrigger("Invisible");
}
