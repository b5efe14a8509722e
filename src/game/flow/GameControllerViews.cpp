// The steps GameController carries out through the views.

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/TextMoneyController.hpp"
#include "game/views/TextTimePassedCR.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

// Returns nullptr when a manager or the view is missing or the ending text is up, so callers test
// the result. Each call puts the stored figures back into the gauges; a caller that wants to show
// an unstored one sets it afterwards, as eventStart does with the EN left after a send.
MainGuagesCR* GameController::ShowMainGuages() {
    ::UIManager* ui = Param.UIManager;
    DataManager* data = Param.DataManager;
    if (ui == nullptr || data == nullptr) return nullptr;
    // Tested before ShowUI, since showing the gauges first would already have put them over the
    // ending text.
    for (const UIBase* view : ui->GetUIShowingAll())
        if (view->UIType == UIType::EndingText) return nullptr;
    auto* gauges = dynamic_cast<MainGuagesCR*>(ui->ShowUI(UIType::MainGuages));
    if (gauges == nullptr) return nullptr;
    if (gauges->GuageHP != nullptr) gauges->GuageHP->_nowValue = data->GetHP();
    if (gauges->GuageEN != nullptr) gauges->GuageEN->_nowValue = data->GetEN();
    if (gauges->GuageEXP != nullptr) gauges->GuageEXP->_nowValue = data->GetEXP();
    gauges->set_Loops(data->GetLoops());
    gauges->set_Endless(data->IsEndingUnlocked());
    gauges->set_ENRed(true);  // the EN gauge is always drawn in its red form
    return gauges;
}

bool GameController::IsMainGuagesActive() {
    if (Param.UIManager == nullptr) return false;
    for (const UIBase* view : Param.UIManager->GetUIShowingAll())
        if (view->UIType == UIType::MainGuages) return true;
    return false;
}

bool GameController::ShowMainGuagesAndMoney() {
    MainGuagesCR* gauges = ShowMainGuages();
    if (gauges == nullptr) return false;  // the gauges now hold the stored HP, EXP and EN
    DataManager* data = Param.DataManager;
    // UIManager and DataManager need no test here: ShowMainGuages returns gauges only when both
    // exist.
    if (auto* money = dynamic_cast<TextMoneyController*>(Param.UIManager->ShowUI(UIType::TextMoney)))
        money->UpdateTextNow(data->GetMoney());
    return true;
}

void GameController::ShowTimePassed(double totalSeconds, int addHP, int addEN) {
    if (Param.UIManager == nullptr) return;
    if (auto* view = dynamic_cast<TextTimePassedCR*>(Param.UIManager->ShowUI(UIType::TextTimePassed)))
        view->Init(totalSeconds, addHP, addEN);
}

// Goes through the pools by type number and switches off what is active, including several views
// of one type. The loop relies on Language having the highest number: a type placed after it in
// the enum would stay on screen.
void GameController::HideAllViews() {
    if (Param.UIManager == nullptr) return;
    // The time check shows the recovery panel again every 10 seconds; left up, it
    // does not replay its appearance each time.
    for (int n = 0; n <= ToInt(UIType::Language); ++n) {
        const auto type = static_cast<UIType>(n);
        const ::UIManager::Pool* pool = Param.UIManager->FindPool(type);
        if (pool == nullptr) continue;
        for (const tp::Weak<UIBase>& entry : *pool) {
            UIBase* view = entry.Get();
            // Entries are weak, so a destroyed view reads as null. Skipping inactive views also
            // matters for the recovery panel: without it, the Show call below would reach a panel
            // that is not up.
            if (view == nullptr || !view->gameObject().activeSelf()) continue;
            // Only a recovery panel whose Show returns true is left active; on false it is
            // switched off like the others.
            if (type == UIType::Recovery && view->Show()) continue;
            view->gameObject().SetActive(false);
        }
    }
}

void GameController::HideAllBubbles() {
    if (Param.FukidashiManager != nullptr) Param.FukidashiManager->HideAllFukidashi();
}

void GameController::ShowRecovery() {
    if (Param.UIManager != nullptr) Param.UIManager->ShowUI(UIType::Recovery);
}

void GameController::ShowButtonReward() {
    if (Param.UIManager != nullptr) Param.UIManager->ShowUI(UIType::ButtonReward);
}

void GameController::HideButtonReward() {
    if (Param.UIManager != nullptr) Param.UIManager->HideUI(UIType::ButtonReward);
}

// Without an ending scene the request is logged and dropped, and the caller is not told. The
// fromEndingList flag is passed on unchanged, so telling a replay from an ending reached in play
// is left to the ending scene.
void GameController::StartEnding(EndingType type, bool fromEndingList) {
    if (Param.EndingSceneController == nullptr) {
        tp::Log::Error("The scene has no ending scene; the ending " + EnumNameOrNumber(type) +
                       " cannot start.");
        return;
    }
    Param.EndingSceneController->StartEnding(type, fromEndingList);
}

bool GameController::IsEndingSceneStarted() {
    // A scene without an ending controller counts as not started, so the time checks are not held
    // up by its absence.
    return Param.EndingSceneController != nullptr && Param.EndingSceneController->Started();
}

void GameController::HideItemDetail() {
    if (Param.UIManager != nullptr) Param.UIManager->HideUI(UIType::ItemDetail);
}
