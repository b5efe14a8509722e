#include "game/bubble/ButtonSkipCR.hpp"

#include "game/bubble/FukidashiManager.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/views/UIManager.hpp"  // sideways: the button hides its own view

void ButtonSkipCR::OnButtonPushed() {
    if (FukidashiManager* runner = Param().FukidashiManager) runner->SkipTalk();
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType);
}
