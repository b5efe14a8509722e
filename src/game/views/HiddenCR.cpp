/*
 * Keeps a shown/hidden flag and mirrors it into the animator's "Show" bool. The way back is the
 * animation event: OnAnimationEvent takes "ShowComplete" and hands it to the receiver's
 * components.
 */
#include "game/views/HiddenCR.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/sys/Log.hpp"
#include "game/views/IReceiveHiddenCREvent.hpp"

void HiddenCR::SetShowing(bool showing) {
    if (Animator == nullptr) Animator = gameObject().GetComponent<tp::Animator>();
    // The flag follows the request, not the animation, so SwitchShowing reverses a change that is
    // still playing.
    _isShowing = showing;
    if (Animator != nullptr) Animator->SetBool(Key_ShowState, showing);
}

void HiddenCR::Show() {
    SetShowing(true);
}
void HiddenCR::Hide() {
    SetShowing(false);
}

void HiddenCR::SwitchShowing() {
    if (_isShowing)
        Hide();
    else
        Show();
}

void HiddenCR::ShowComplete() {
    bool handled = false;
    if (EventReceiver != nullptr) {
        for (const auto& component : EventReceiver->components()) {
            if (auto* receiver = dynamic_cast<IReceiveHiddenCREvent*>(component.get())) {
                receiver->ShowComplete(&gameObject());
                // The loop goes on after a match, so several receivers on one object are all told.
                handled = true;
            }
        }
    }
    if (!handled) tp::Log::Info("Cant't Handle Event!");
}

bool HiddenCR::OnAnimationEvent(std::string_view name) {
    if (name != "ShowComplete") return false;
    ShowComplete();
    return true;
}
