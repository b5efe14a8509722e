/*
 * Lets the player try on suit colours and commits the choice on the way out. Init and the arrows
 * change _nowColor and call Preview, which touches the picture and texts but not the store.
 * BackButtonPushed stores and saves the colour, then picks a talk about it whose finish action
 * brings back the main screen.
 */
#include "game/views/PanelChangeColorCR.hpp"

#include <string>

#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/GameController.hpp"   // upward: his talk ends in the controller's main screen
#include "game/flow/PlayTalk.hpp"         // upward: a talk that is missing still brings the main screen back
#include "game/save/DataManager.hpp"      // sideways: the colour is a stored value
#include "game/talk/TalkDataManager.hpp"  // sideways: his comment is a talk
#include "game/views/ChangeColor.hpp"
#include "game/views/UIManager.hpp"

namespace {

constexpr int kColors = static_cast<int>(SisonColorType::Count);

SisonColorType Step(SisonColorType color, int by) {
    // C++ keeps the sign in a remainder, hence the added kColors: with twelve colours, one step
    // left of 0 is -1, then 11.
    return static_cast<SisonColorType>(((ToInt(color) + by) % kColors + kColors) % kColors);
}

}  // namespace

void PanelChangeColorCR::Init(SisonColorType color) {
    // The value comes from outside and may not match an enumerator; later steps and the talk id
    // build on it, so it is checked here.
    if (ToInt(color) < 0 || ToInt(color) >= kColors) {
        tp::Log::Warning("Colour panel: " + std::to_string(ToInt(color)) +
                         " is no colour; it starts from blue.");
        color = SisonColorType::Blue;
    }
    _nowColor = color;
    Preview();
}

void PanelChangeColorCR::RightButtonPushed() {
    SE(SoundType::Button);
    _nowColor = Step(_nowColor, 1);
    Preview();
}

void PanelChangeColorCR::LeftButtonPushed() {
    SE(SoundType::Button);
    _nowColor = Step(_nowColor, -1);
    Preview();
}

void PanelChangeColorCR::Preview() {
    MainSceneParam* param = FindParam();
    if (param == nullptr || param->ChangeColor == nullptr) return;
    ChangeColor& colors = *param->ChangeColor;
    if (param->Sison != nullptr)
        colors.ChangeSison(param->Sison->SisonHead, param->Sison->SisonBody, _nowColor);
    colors.ChangeTextColor(_ColorText, _nowColor);
    colors.SetText(_ColorText, _nowColor);
    // The shadows get the text but not the text colour, so they keep their dark ink.
    for (tp::Text* shadow : _ColorTextShadows)
        if (shadow != nullptr) colors.SetText(shadow, _nowColor);
}

void PanelChangeColorCR::BackButtonPushed() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::ChangeColor);
    MainSceneParam* param = FindParam();
    if (param == nullptr || param->DataManager == nullptr) return;
    DataManager& data = *param->DataManager;
    data.set_SisonColor(_nowColor);
    // The colour is set before the save so that the save includes it.
    data.DataSave();

    int variant = 0;
    if (_nowColor == SisonColorType::Yellow) {
        // Yellow goes by the curry count, not by chance: variant 1 while none is counted, 0 from
        // the first on.
        variant = data.GetItemCount(ItemType::I_Curry) < 1 ? 1 : 0;
    } else if (tp::Random* random = scene().Services().random) {
        variant = random->Range(0, 1);
    }
    if (::UIManager* ui = UIManager()) ui->ShowUI(UIType::ButtonSkip);
    // The talk id is the colour's enum name with the variant digit appended.
    const std::string id = std::string(EnumName(_nowColor)) + std::to_string(variant);
    TalkDataPtr talk = param->TalkDataManager != nullptr ? param->TalkDataManager->GetTalkData(id) : nullptr;
    std::vector<TalkAction> finish;
    // Without a controller the list stays empty and the talk has no finish action.
    if (GameController* controller = GameController::Instance(scene()))
        finish.push_back(TalkAction::Bind<&GameController::ShowMainUIs>(controller));
    PlayTalk(param->FukidashiManager, talk, finish, "colour talk " + id);
}
