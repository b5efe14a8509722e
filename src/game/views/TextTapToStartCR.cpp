/*
 * Polls the touch on each update while enabled and lets a release hide the prompt only after the
 * appear clip's start event has armed the wait.
 */
#include "game/views/TextTapToStartCR.hpp"

#include "engine/object/Scene.hpp"
#include "game/core/AppUtil.hpp"
#include "game/core/UpdateManager.hpp"

void TextTapToStartCR::OnEnable() {
    UpdateManager::Register(this);
}
void TextTapToStartCR::OnDisable() {
    UpdateManager::Unregister(this);
}

void TextTapToStartCR::OnUpdate(float /*delta_time*/) {
    if (!_touchWaiting || AppUtil::GetTouch(scene().Input()) != TouchInfo::Ended) return;
    // Disarmed first, so another release during the disappear animation is ignored.
    _touchWaiting = false;
    set_Show(false);
}

bool TextTapToStartCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationStarted") return false;
    OnAppearAnimationStarted();
    return true;
}
