/*
 * Keeps the two toggles and the stored language in step. OnEnable sets the toggles from the store
 * or the device, OnToggleChange writes the player's choice back, and OK marks it as confirmed and
 * saves. Until that mark is set, opening the panel starts again from the device's language.
 */
#include "game/views/PanelLanguageCR.hpp"

#include "engine/object/Scene.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/save/DataManager.hpp"  // sideways: the choice is a stored value
#include "game/views/UIManager.hpp"

PanelLanguageCR::PanelLanguageCR()
    : DicButtonText{{tp::SystemLanguage::Japanese, "とじる"}, {tp::SystemLanguage::English, "Close"}} {}

void PanelLanguageCR::OnEnable() {
    MainSceneParam* param = FindParam();
    if (param == nullptr || param->DataManager == nullptr) return;
    DataManager& data = *param->DataManager;
    if (data.FirstLanguageSetting()) {
        SetToggleStatus(data.Language());
        return;
    }
    const tp::Device* device = scene().Services().device;
    // What is stored is the language the toggles ended up showing, not the device's own: a French
    // device stores English.
    data.set_Language(
        SetToggleStatus(device != nullptr ? device->systemLanguage : tp::SystemLanguage::English));
}

int PanelLanguageCR::SetToggleStatus(int language) {
    const bool supported = DicButtonText.count(language) > 0;
    // Japanese picks its toggle; English and languages not offered share the other one.
    tp::Toggle* on = supported && language == tp::SystemLanguage::Japanese ? ToggleJP : ToggleEN;
    tp::Toggle* off = on == ToggleJP ? ToggleEN : ToggleJP;
    // Set without notice, or showing the state would run OnToggleChange, with its sound and its
    // write to the store.
    if (on != nullptr) on->SetIsOnWithoutNotify(true);
    if (off != nullptr) off->SetIsOnWithoutNotify(false);
    return supported ? language : tp::SystemLanguage::English;
}

void PanelLanguageCR::OnToggleChange() {
    SE(SoundType::Button);
    MainSceneParam* param = FindParam();
    if (param == nullptr || param->DataManager == nullptr) return;
    // ToggleJP alone decides: when it is off or not set, English is stored.
    if (ToggleJP != nullptr && ToggleJP->isOn()) {
        tp::Log::Info("Japanese");
        param->DataManager->set_Language(tp::SystemLanguage::Japanese);
    } else {
        tp::Log::Info("English");
        param->DataManager->set_Language(tp::SystemLanguage::English);
    }
}

void PanelLanguageCR::OnButtonPushed_OK() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::Language);
    MainSceneParam* param = FindParam();
    if (param == nullptr || param->DataManager == nullptr) return;
    // The mark goes in before DataSave so that it is saved together with the language.
    param->DataManager->set_FirstLanguageSetting(true);
    param->DataManager->DataSave();
}
