/*
 * Shows a banner when saving has stopped and keeps track of whether the player had time to read
 * it. The notice polls the save data each update, asks the UI manager for the banner and then
 * times it on screen. Once _told is set, it does nothing more.
 */
#include "game/views/TextNotSavedCR.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/save/DataManager.hpp"  // sideways: why saving stopped is the save data's to say
#include "game/views/UIManager.hpp"

void TextNotSavedCR::Init(tp::PrefsStore::SaveTrouble trouble) {
    const bool inUse = trouble == tp::PrefsStore::SaveTrouble::FolderInUse;
    if (LabelCannotWrite != nullptr) LabelCannotWrite->SetActive(!inUse);
    if (LabelInUse != nullptr) LabelInUse->SetActive(inUse);
    // A tap on an earlier showing must not count for this one.
    _dismissed = false;
}

void TextNotSavedCR::OnButtonPushed() {
    _dismissed = true;
    if (Show()) set_Show(false);
}

bool TextNotSavedCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    set_Show(false);
    return true;
}

void NotSavedNoticeCR::OnEnable() {
    UpdateManager::Register(this);
}
void NotSavedNoticeCR::OnDisable() {
    UpdateManager::Unregister(this);
}

void NotSavedNoticeCR::OnUpdate(float delta_time) {
    if (_told || Data == nullptr) return;
    // While the banner is up only the timer runs; if it vanishes too early, later updates fall
    // through and show it again.
    if (TextNotSavedCR* view = _view.Get(); view != nullptr && view->gameObject().activeInHierarchy()) {
        _onScreen += delta_time;
        _told = _onScreen >= SecondsToRead || view->Dismissed();
        return;
    }
    const tp::PrefsStore::SaveTrouble trouble = Data->SaveTrouble();
    if (trouble == tp::PrefsStore::SaveTrouble::None) return;
    ::UIManager* ui = FindParam() != nullptr ? UIManager() : nullptr;
    if (ui == nullptr) return;
    // Views may be held back for a moment (the opening's cut): try again next frame.
    auto* view = dynamic_cast<TextNotSavedCR*>(ui->ShowUI(UIType::TextNotSaved));
    if (view == nullptr) return;
    view->Init(trouble);
    // Read before _view is replaced: a view still held from an earlier showing means the message
    // was already logged.
    const bool again = _view.Get() != nullptr;
    _view = view;
    // Reading time does not add up across showings: swept away after 1.5 s, the banner needs the
    // full 2 s again by default.
    _onScreen = 0.0f;
    if (!again)
        tp::Log::Info(trouble == tp::PrefsStore::SaveTrouble::FolderInUse
                          ? "Telling the player that another copy of the game holds the save."
                          : "Telling the player that progress is not being saved.");
}
