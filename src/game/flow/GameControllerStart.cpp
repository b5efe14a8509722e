// GameController's scene start, the main screen and the talks of play that end in it.

#include <algorithm>
#include <string>

#include "engine/object/Scene.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/OpeningCR.hpp"
#include "game/flow/PlayTalk.hpp"
#include "game/localize/TextLoader.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/talk/TalkDataDistributer.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/ButtonMenuOpenCR.hpp"
#include "game/views/ChangeColor.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/ScrollViewController.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/TextMoneyController.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

namespace {

// At the 1000 EN that eventStart takes for a send, a full EN pays for ten sends.
constexpr int kENMax = 10000;
constexpr int kRecoveredHP = 1000;

// A damaged save's language or colour: the game goes on with the sound value,
// written to the store so the panels start from it.
void RepairSettings(DataManager& data, int deviceLanguage) {
    // A save whose first-language flag is unset skips this test, because SceneStart has just given
    // it the device's default.
    const int language = data.Language();
    if (data.FirstLanguageSetting() && language != tp::SystemLanguage::Japanese &&
        language != tp::SystemLanguage::English) {
        // Only the language number of the device is known here, so it is wrapped in a temporary
        // Device for the lookup.
        const int fallback = Constants::GetDefaultLanguage(tp::Device{deviceLanguage});
        tp::Log::Warning("Stored language " + std::to_string(language) + " is not offered; the device's " +
                         std::to_string(fallback) + " is used.");
        data.set_Language(fallback);
    }
    // Compared as a number, since a damaged value need not match any enumerator. Valid colours run
    // from 0 to Count - 1, so -1 and Count itself are both replaced by blue.
    const int color = ToInt(data.SisonColor());
    if (color < 0 || color >= ToInt(SisonColorType::Count)) {
        tp::Log::Warning("Stored suit colour " + std::to_string(color) + " is no colour; he wears blue.");
        data.set_SisonColor(SisonColorType::Blue);
    }
}

}  // namespace

// The order matters: the store is initialised and repaired first, then the texts and talks are
// loaded from it, then the run branches. A run whose opening is not done leaves before the time
// check; a returning player gets the time check, its result and, if play goes on, the visit talk.
void GameController::SceneStart() {
    DataManager* data = Param.DataManager;
    if (data == nullptr) {
        tp::Log::Error("The scene has no DataManager; the game cannot start.");
        return;
    }
    data->Initialize();
    const tp::Device* device = scene().Services().device;
    // Without a device service a default-constructed Device decides the language.
    if (!data->FirstLanguageSetting())
        data->set_Language(Constants::GetDefaultLanguage(device != nullptr ? *device : tp::Device{}));
    // Must come before LoadLanguage and ChangeSison, which take the language and the colour
    // straight from the store.
    RepairSettings(*data, device != nullptr ? device->systemLanguage : tp::SystemLanguage::English);
    LoadLanguage();
    // Runs as a routine beside the rest of the start, so the code below must not count on its
    // having finished.
    if (Param.GoogleAdMobController != nullptr)
        StartRoutine(Param.GoogleAdMobController->SetupAttAndAdAsync());
    // The EN rate is a plain member that starts at 33 on each launch, so the stored setting has to
    // be applied before TimeGoesCheck counts the time away. Ten steps give 330 EN at the normal
    // rate and 1670 at the fast one.
    EnergyRedMode(data->INFINITY_Setting());
    if (Param.ChangeColor != nullptr && Param.Sison != nullptr)
        Param.ChangeColor->ChangeSison(*Param.Sison, data->SisonColor());

    // Returning here keeps the time check and the visit talk out of an unfinished opening, which
    // starts again from the tap view at each launch until TutrialIsDone(true) is stored.
    if (!data->GetTutrialIsDone()) {
        if (Param.UIManager != nullptr)
            if (UIBase* tap = Param.UIManager->ShowUI(UIType::TapToStart))
                tap->set_FinishedAction([this] { OpeningStart(); });
        return;
    }

    // The opening brings these two in with Appear; a returning player finds them in place.
    if (Param.Sison != nullptr) Param.Sison->Visible();
    if (Param.BGMahineCR != nullptr) Param.BGMahineCR->Visible();
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayBGM(SoundType::BGM1, 0);
    CheckButtonReward();
    // The time check moves the stored HP time to now, so the visit talk's sense of
    // how long the player was away is taken before it.
    const double secondsAway = data->Now().SecondsSince(data->GetTimeHP());
    TimeGoesCheck();
    // Checked after TimeGoesCheck, so that HP lost while the player was away counts in the result.
    const EndingType result = GameOverCheck();
    // The recovery panel or an ending takes the place of the greeting.
    if (result != EndingType::ED_Count) {
        HandleCheckResult(result);
        return;
    }
    VisitTalk(secondsAway);
}

// Needs a DataManager and does not test for it: SceneStart and PanelLanguageClosed both do so
// before calling.
void GameController::LoadLanguage() {
    const int language = Param.DataManager->Language();
    TextLoader::Instance().LoadData(language);
    if (Param.TalkDataManager != nullptr) Param.TalkDataManager->LoadTalkData(language);
}

void GameController::OpeningStart() {
    if (Param.OpeningCR == nullptr) {
        tp::Log::Error("The scene has no OpeningCR; the opening cannot start.");
        return;
    }
    Param.OpeningCR->OpeningStart();
}

void GameController::VisitTalk(double secondsAway) {
    if (Param.UIManager != nullptr) Param.UIManager->ShowUI(UIType::ButtonSkip);
    TalkDataPtr talk = Param.TalkDataDistributer != nullptr
                           ? Param.TalkDataDistributer->GetRandomTalk(secondsAway)
                           : nullptr;
    // The main screen is handed over as the finish action and not shown here, so that it follows
    // the talk.
    PlayTalk(Param.FukidashiManager, talk, {TalkAction::Bind<&GameController::ShowMainUIs>(this)},
             "visit talk");
}

// Everything is read afresh from the store, so a caller must write its changes there first. A view
// that is missing or of another type makes its cast null and is passed over, while the rest of the
// screen still comes up.
void GameController::ShowMainUIs() {
    DataManager* data = Param.DataManager;
    ::UIManager* ui = Param.UIManager;
    if (ui == nullptr || data == nullptr) return;
    if (auto* money = dynamic_cast<TextMoneyController*>(ui->ShowUI(UIType::TextMoney)))
        money->UpdateTextNow(data->GetMoney());
    ShowMainGuages();
    if (auto* menu = dynamic_cast<ButtonMenuOpenCR*>(ui->ShowUI(UIType::MenuOpen)))
        menu->set_Endless(data->IsEndingUnlocked());
    // Init gets true while the opening is not done, which limits the list to water.
    if (auto* list = dynamic_cast<ScrollViewController*>(ui->ShowUI(UIType::ScrollView)))
        list->Init(!data->GetTutrialIsDone());
}

void GameController::PanelLanguageClosed() {
    if (Param.DataManager == nullptr) return;
    // The new texts have to be loaded before the main screen is built from them.
    LoadLanguage();
    ShowMainUIs();
}

void GameController::RandomTalk() {
    SE(SoundType::Button);
    if (Param.UIManager != nullptr) {
        // Hiding comes first; in the other order the skip button would be hidden with the rest.
        Param.UIManager->HideAllUI();
        Param.UIManager->ShowUI(UIType::ButtonSkip);
    }
    TalkDataPtr talk =
        Param.TalkDataDistributer != nullptr ? Param.TalkDataDistributer->GetRandomTalk() : nullptr;
    PlayTalk(Param.FukidashiManager, talk, {TalkAction::Bind<&GameController::ShowMainUIs>(this)},
             "random talk");
}

void GameController::TestEnding() {
    SE(SoundType::Button);
    StartEnding(EndingType::ED_FindPeople, false);
}

void GameController::HandleShowResult(ResultType result) {
    DataManager* data = Param.DataManager;
    // Any result other than Completed leaves EN, the reward count and the save untouched.
    if (result != ResultType::Completed || data == nullptr) return;
    tp::Log::Info("The ad was successfully shown.");
    data->SetEN(kENMax);  // the reward fills EN whatever it was
    // The gauges may be null, for instance while the ending text shows; the reward is in the store
    // by then and is saved all the same.
    if (MainGuagesCR* gauges = ShowMainGuages())
        if (gauges->GuageEN != nullptr) gauges->GuageEN->_nowValue = data->GetEN();
    // Chosen before the count goes up, so the first reward gets its own talk.
    TalkDataPtr talk = Param.TalkDataDistributer != nullptr
                           ? Param.TalkDataDistributer->getTalkData(TalkType::T_RewardAD_Success)
                           : nullptr;
    PlayTalk(Param.FukidashiManager, talk, {}, "energy reward talk");
    data->IncreaseRewardADCount();
    // One save after both changes, so EN and the reward count are written together.
    data->DataSave();
}

void GameController::HandleShowResult_Recovery(ResultType result) {
    DataManager* data = Param.DataManager;
    if (data == nullptr) return;
    if (result != ResultType::Completed) {
        // HP has not been restored, so the panel returns and the player can try again.
        if (Param.UIManager != nullptr) Param.UIManager->ShowUI(UIType::Recovery);
        return;
    }
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayBGM(SoundType::BGM1, 0);
    if (Param.Sison != nullptr) Param.Sison->set_Collapsed(false);
    // Sets HP to 1000 outright instead of adding to what is left.
    data->SetHP(kRecoveredHP);
    data->IncreaseRewardADCount();
    data->DataSave();
    // Shown after SetHP so the gauges start from the recovered value. The talk below therefore
    // needs no finish action to bring the main screen back.
    ShowMainUIs();
    TalkDataPtr talk = Param.TalkDataDistributer != nullptr
                           ? Param.TalkDataDistributer->GetTalkData({"Recovery01", "Recovery02"})
                           : nullptr;
    PlayTalk(Param.FukidashiManager, talk, {}, "recovery talk");
}
