#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/AnimationEvents.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class Animator;
}

// The base of every view: an object made from a template by UIManager, whose
// animator's bool "Show" drives its appear and disappear animations. The clips
// call the view's hooks by name (see OnAnimationEvent).
class UIBase : public CommonBase, public tp::IAnimationEventReceiver {
public:
    ::UIType UIType = ::UIType::TapToStart;  // which type this view is; set by the template
    // Made under the safe-area panel (true) or the root canvas (false).
    bool SafeArea = true;

    // Reads or writes the animator's "Show": true plays the appear animation, false the disappear one.
    virtual void set_Show(bool value);
    virtual bool Show() const;
    // Playback speed of the view's animator (1 = normal).
    float AnimatorSpeed() const;
    void set_AnimatorSpeed(float speed);

    // Run when the view finishes hiding; kept for the next showing of a pooled view.
    const std::function<void()>& FinishedAction() const { return _finishedAction; }
    void set_FinishedAction(std::function<void()> action) { _finishedAction = std::move(action); }

    // End of the disappear clip: runs FinishedAction, then makes the view's object inactive.
    virtual void OnInacrive();
    void OnDestroySelf();
    void OnAllowFF();
    void OnDenyFF();

    // The view's animator (looked up on its object when the template did not set it).
    tp::Animator* GetAnimator() const;
    void SetAnimator(tp::Animator* animator) { Animator = animator; }

    // The base hooks, then the subclass's (HandleAnimationEvent).
    bool OnAnimationEvent(std::string_view name) final;

protected:
    // A subclass's own clip hooks; true when it knows the name.
    virtual bool HandleAnimationEvent(std::string_view /*name*/) { return false; }

    mutable tp::Animator* Animator = nullptr;

private:
    std::function<void()> _finishedAction;
};
