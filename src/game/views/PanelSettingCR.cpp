/*
 * Shows the stored settings as button labels and writes changes back to the store. A toggle
 * handler flips the stored value, saves, and calls Init, which reads the store again and redraws
 * the labels through ChangeButtonStatus. The remaining handlers lead to the colour panel, the
 * privacy page or the main screen.
 */
#include "game/views/PanelSettingCR.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"  // upward: the recovery rate and the main screen are the controller's
#include "game/localize/TextLoader.hpp"  // sideways: the labels come from the string table
#include "game/save/DataManager.hpp"     // sideways: the settings are stored values
#include "game/views/PanelChangeColorCR.hpp"
#include "game/views/UIManager.hpp"
#include "game/views/WebLinks.hpp"

namespace {

// Positions in _Button, and for the first two also in _Setting; they must match the order in which
// the scene fills the array.
constexpr int kAD = 0;
constexpr int kInfinity = 1;
constexpr int kColor = 3;

}  // namespace

void PanelSettingCR::Init() {
    DataManager* data = FindParam() != nullptr ? Param().DataManager : nullptr;
    if (data == nullptr) return;
    _Setting[kAD] = data->AD_Setting();
    _Setting[kInfinity] = data->INFINITY_Setting();
    ChangeButtonStatus(_Setting[kAD], kAD);
    ChangeButtonStatus(_Setting[kInfinity], kInfinity);
    // This label is a fixed caption from the string table, set here so that it follows the
    // language in use.
    if (tp::Button* color = _Button[kColor])
        if (auto* label = color->gameObject().GetComponentInChildren<tp::Text>(true))
            label->text = TextLoader::Instance().GetString("ChangeColor");
}

void PanelSettingCR::ChangeButtonStatus(ButtonStatus status, tp::Button* button) {
    if (button == nullptr) return;
    tp::Text* label = button->gameObject().GetComponentInChildren<tp::Text>(true);
    if (label == nullptr) return;
    // There is no default case: a value outside the enum changes neither text nor colour.
    switch (status) {
        case ButtonStatus::ON:
            label->text = TextLoader::Instance().GetString("ON");
            label->color = {0.0f, 0.0f, 1.0f, 1.0f};
            break;
        case ButtonStatus::OFF:
            label->text = TextLoader::Instance().GetString("OFF");
            label->color = {1.0f, 0.0f, 0.0f, 1.0f};
            break;
    }
}

void PanelSettingCR::ChangeButtonStatus(bool enable, int position) {
    // Positions outside the array are ignored; an empty slot inside it is caught by the other
    // overload.
    if (position < 0 || position >= static_cast<int>(_Button.size())) return;
    ChangeButtonStatus(enable ? ButtonStatus::ON : ButtonStatus::OFF, _Button[static_cast<size_t>(position)]);
}

bool PanelSettingCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationStarted") return false;
    // With the flag off, the list stays where it was scrolled, but the event still counts as
    // handled.
    if (_resetVerticalPos && ScrollRect != nullptr) ScrollRect->SetVerticalNormalizedPosition(1.0f);
    return true;
}

void PanelSettingCR::OnButtonPushed_ADOff() {
    SE(SoundType::Button);
    DataManager* data = Param().DataManager;
    if (data == nullptr) return;
    // The new value comes from the store, not from _Setting, so a stale copy cannot reverse the
    // flip.
    data->set_AD_Setting(!data->AD_Setting());
    data->DataSave();
    Init();
}

void PanelSettingCR::OnButtonPushed_Infinity() {
    SE(SoundType::Button);
    DataManager* data = Param().DataManager;
    if (data == nullptr) return;
    data->set_INFINITY_Setting(!data->INFINITY_Setting());
    data->DataSave();
    // The controller is told at once, with the value read back from the store, so the energy mode
    // changes while the panel is still open.
    if (GameController* controller = GameController::Instance(scene()))
        controller->EnergyRedMode(data->INFINITY_Setting());
    Init();
}

void PanelSettingCR::OnButtonPushed_ChangeColor() {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    DataManager* data = Param().DataManager;
    // Both are checked before anything hides, so a missing one leaves the settings on screen.
    if (ui == nullptr || data == nullptr) return;
    ui->HideAllUI();
    // The panel starts from the saved colour, not from one previewed earlier.
    if (auto* panel = dynamic_cast<PanelChangeColorCR*>(ui->ShowUI(UIType::ChangeColor)))
        panel->Init(data->SisonColor());
}

void PanelSettingCR::OnButtonPushed_Privacy() {
    SE(SoundType::Button);
    WebLinks::Open(scene(), WebLinks::PrivacyPolicyLink);
}

void PanelSettingCR::OnButtonPushed_Back() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::Setting);
    // The settings open with every other view hidden, so leaving them has to bring the main screen
    // back.
    if (GameController* controller = GameController::Instance(scene())) controller->ShowMainUIs();
}
