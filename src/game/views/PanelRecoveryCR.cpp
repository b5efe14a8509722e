#include "game/views/PanelRecoveryCR.hpp"

#include "engine/object/Scene.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/GameController.hpp"  // upward: the panel's choices are the game flow's

void PanelRecoveryCR::OnButtonPushed_Reward() {
    SE(SoundType::Button);
    if (GameController* controller = GameController::Instance(scene()))
        controller->HandleShowResult_Recovery(ResultType::Completed);
    set_Show(false);
}

void PanelRecoveryCR::OnButtonPushed_GameOver() {
    SE(SoundType::Button);
    set_Show(false);
    GameController* controller = GameController::Instance(scene());
    if (controller == nullptr) return;
    // The next run's opening brings him back standing.
    if (controller->Param.Sison != nullptr) controller->Param.Sison->set_Collapsed(false);
    controller->StartEnding(EndingType::ED_GameOver, false);
}
