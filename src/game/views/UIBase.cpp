/*
 * Turns animator state and clip events into the life cycle of a view. Showing and hiding only
 * write the animator's bool; the object goes inactive later, when a clip sends "OnInacrive".
 * Without an animator, writes do nothing and reads answer hidden and speed 1.
 */
#include "game/views/UIBase.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/views/FFManager.hpp"

tp::Animator* UIBase::GetAnimator() const {
    // A found animator is cached; a failed lookup is tried again at the next call.
    if (Animator == nullptr) Animator = gameObject().GetComponent<tp::Animator>();
    return Animator;
}

void UIBase::set_Show(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool(tp::kShowParameter, value);
}

bool UIBase::Show() const {
    const tp::Animator* animator = GetAnimator();
    return animator != nullptr && animator->GetBool(tp::kShowParameter);
}

float UIBase::AnimatorSpeed() const {
    const tp::Animator* animator = GetAnimator();
    return animator != nullptr ? animator->speed : 1.0f;
}

void UIBase::set_AnimatorSpeed(float speed) {
    if (tp::Animator* animator = GetAnimator()) animator->speed = speed;
}

void UIBase::OnInacrive() {
    // A copy: the action may set a new action on this very view.
    if (std::function<void()> action = _finishedAction) action();
    // Comes after the action, so the view is still active while the action runs and a ShowUI from
    // inside it cannot pick this object as an inactive one to reuse.
    gameObject().SetActive(false);
}

void UIBase::OnDestroySelf() {
    scene().Destroy(gameObject());
}

void UIBase::OnAllowFF() {
    MainSceneParam* param = FindParam();
    if (param != nullptr && param->FFManager != nullptr) param->FFManager->set_AllowFF(true);
}

void UIBase::OnDenyFF() {
    MainSceneParam* param = FindParam();
    if (param != nullptr && param->FFManager != nullptr) param->FFManager->set_AllowFF(false);
}

bool UIBase::OnAnimationEvent(std::string_view name) {
    if (name == "OnInacrive") {
        OnInacrive();
        return true;
    }
    if (name == "OnDestroySelf") {
        OnDestroySelf();
        return true;
    }
    if (name == "OnAllowFF") {
        OnAllowFF();
        return true;
    }
    if (name == "OnDenyFF") {
        OnDenyFF();
        return true;
    }
    // The subclass is asked after the four names above, so HandleAnimationEvent never receives
    // those.
    if (HandleAnimationEvent(name)) return true;
    // Every view's clips carry the standard hooks; a view with nothing to do at one still takes it.
    return name == "OnAppearAnimationStarted" || name == "OnAppearAnimationFinished" ||
           name == "OnDissapearAnimationStarted";
}
