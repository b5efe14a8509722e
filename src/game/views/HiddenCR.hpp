#pragma once

#include <string_view>

#include "engine/anim/AnimationEvents.hpp"
#include "engine/object/Component.hpp"

namespace tp {
class Animator;
class GameObject;
}  // namespace tp

// A show/hide toggle over the animator on its object; the appear clip's
// "ShowComplete" is passed on to the receiver object.
class HiddenCR : public tp::Component, public tp::IAnimationEventReceiver {
public:
    tp::GameObject* EventReceiver = nullptr;  // told ShowComplete
    static constexpr std::string_view Key_ShowState = "Show";

    bool IsShowing() const { return _isShowing; }
    void Show();
    void Hide();
    void SwitchShowing();
    // Tells every IReceiveHiddenCREvent on EventReceiver; logs "Cant't Handle Event!" when none takes it.
    void ShowComplete();

    void SetAnimator(tp::Animator* animator) { Animator = animator; }
    bool OnAnimationEvent(std::string_view name) override;

protected:
    tp::Animator* Animator = nullptr;

private:
    void SetShowing(bool showing);
    bool _isShowing = false;
};
