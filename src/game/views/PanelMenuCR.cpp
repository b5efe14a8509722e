/*
 * Turns the menu's buttons into view changes and web links. Most handlers look up the UI manager,
 * hide what the next view replaces and then show it, and the view that ShowUI returns is set up
 * right there. Without a manager a handler ends after its sound.
 */
#include "game/views/PanelMenuCR.hpp"

#include "engine/object/Scene.hpp"
#include "engine/sys/Device.hpp"
#include "game/ending/PanelEndingHintCR.hpp"  // sideways: the menu opens the ending panels
#include "game/ending/PanelEndingListCR.hpp"
#include "game/flow/GameController.hpp"  // upward: the language panel's close is the controller's reload
#include "game/views/PanelSettingCR.hpp"
#include "game/views/UIManager.hpp"
#include "game/views/WebLinks.hpp"

void PanelMenuCR::OnButtonPushed_Setting() {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    if (ui == nullptr) return;
    ui->HideAllUI();
    // The cast gives null when ShowUI returns nothing or another kind of view, and the setup is
    // then skipped.
    if (auto* setting = dynamic_cast<PanelSettingCR*>(ui->ShowUI(UIType::Setting))) {
        setting->Init();
        // PanelSettingCR reads this flag when its appear animation starts, and then scrolls to the
        // top.
        setting->set_ResetVerticalPos(true);
    }
}

void PanelMenuCR::OnButtonPushed_OtherGame() {
    SE(SoundType::Button);
    const tp::Device* device = scene().Services().device;
    // Without device information the Android page is used.
    const bool ios = device != nullptr && device->ios;
    WebLinks::Open(scene(), ios ? WebLinks::OtherGamesLinkIos : WebLinks::OtherGamesLinkAndroid);
}

void PanelMenuCR::OnButtonPushed_Ending() {
    SE(SoundType::Button);
    // Opened from the menu, the ending list starts at its top.
    if (::UIManager* ui = UIManager())
        if (auto* list = dynamic_cast<PanelEndingListCR*>(ui->ShowUI(UIType::EndingList)))
            list->set_ResetVerticalPos(true);
}

void PanelMenuCR::OnButtonPushed_Hint() {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    if (ui == nullptr) return;
    // Hides the menu alone, unlike the settings and language buttons, which clear every view.
    ui->HideUI(UIType::Menu);
    if (auto* hint = dynamic_cast<PanelEndingHintCR*>(ui->ShowUI(UIType::EndingHint))) hint->Init();
}

void PanelMenuCR::OnButtonPushed_Contact() {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    if (ui == nullptr) return;
    ui->HideUI(UIType::Menu);
    ui->ShowUI(UIType::Contact);
}

void PanelMenuCR::OnButtonPushed_Language() {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    if (ui == nullptr) return;
    ui->HideAllUI();
    // The callback holds the scene by reference and looks up the controller when it runs, so the
    // scene must outlive the panel's use of it; a controller that is gone by then is skipped.
    if (UIBase* language = ui->ShowUI(UIType::Language))
        language->set_FinishedAction([&scene = scene()] {
            if (GameController* controller = GameController::Instance(scene))
                controller->PanelLanguageClosed();
        });
}

void PanelMenuCR::OnButtonPushed_Close() {
    SE(SoundType::Button);
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::Menu);
}
