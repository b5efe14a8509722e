/*
 * Passes the game's state on to the animator's parameters and to the labels and gauges that show
 * it. The setters keep no copy of the value, and a missing animator or widget skips just its own
 * part.
 */
#include "game/views/MainGuagesCR.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/GuageBController.hpp"

void MainGuagesCR::set_Loops(int value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetInteger("Loops", value);
    if (TextLoops == nullptr) return;
    TextLoops->text = "Loops:" + std::to_string(value);
    // At 0 the text is still written, but its object is switched off.
    TextLoops->gameObject().SetActive(value > 0);
}

void MainGuagesCR::set_Endless(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool("Endless", value);
    // The look of the endless state belongs to this view's design.
    if (GuageExpParent != nullptr) GuageExpParent->SetActive(!value);
    if (TextEndless != nullptr) TextEndless->gameObject().SetActive(value);
}

void MainGuagesCR::set_ENRed(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool("ENRed", value);
    if (GuageEN != nullptr) GuageEN->SetColor(value ? GuageEN->RedColor : GuageEN->BlueColor);
}
