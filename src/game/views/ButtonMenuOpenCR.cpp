/*
 * Opens the menu on a press, clearing the reward button and speech bubbles out of its way, and
 * passes two looks on to the button's animator. Each collaborator is optional: a missing one only
 * drops its own part.
 */
#include "game/views/ButtonMenuOpenCR.hpp"

#include "engine/anim/Animator.hpp"
#include "game/bubble/FukidashiManager.hpp"  // sideways: the menu clears the bubbles off the screen
#include "game/core/MainSceneParam.hpp"
#include "game/views/UIManager.hpp"

void ButtonMenuOpenCR::OnButtonPushed() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) {
        ui->ShowUI(UIType::Menu);
        ui->HideUI(UIType::ButtonReward);
    }
    // The bubbles are reached through the scene parameters, so they are hidden even when there is
    // no UI manager.
    if (MainSceneParam* param = FindParam(); param != nullptr && param->FukidashiManager != nullptr)
        param->FukidashiManager->HideAllFukidashi();
}

void ButtonMenuOpenCR::set_Endless(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool("Endless", value);
}

void ButtonMenuOpenCR::Appearl() {
    if (tp::Animator* animator = GetAnimator()) animator->SetTrigger("ApealTrigger");
}
