/*
 * Hides the button on a press, then hands the game controller a Completed result if the scene has
 * one.
 */
#include "game/views/ButtonRewardCR.hpp"

#include "game/flow/GameController.hpp"

void ButtonRewardCR::OnButtonPushed() {
    SE(SoundType::Button);
    set_Show(false);
    if (GameController* controller = GameController::Instance(scene()))
        controller->HandleShowResult(ResultType::Completed);
}
