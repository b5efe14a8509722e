/*
 * Runs the opening as a chain in which the end of each step starts the next: the figure appears,
 * the first talk plays, the title shows, the second talk plays, and the main screen opens with
 * only water to send. The chain then rests until OpeningTalk03 is called for the last talk, whose
 * finish marks the opening done and has GameController settle the send. Progress is kept in no
 * member here; it lives in the callbacks handed to the figure, the title and the talks.
 */
#include "game/flow/OpeningCR.hpp"

#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayTalk.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/ScrollViewController.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

namespace {

// GameController plays its music with a literal 0 in the same place, so this number has to stay in
// step with it.
constexpr int kMusic = 0;
// A number of its own lets the noise be stopped while the music plays on.
constexpr int kNoise = 1;

}  // namespace

void OpeningCR::OpeningStart() {
    MainSceneParam& param = Param();
    if (param.Sison != nullptr) {
        // Set before Appear, so the action is in place whenever the figure reports.
        param.Sison->set_AppearedAction([this] { OnSisionAppeared(); });
        param.Sison->Appear();
    } else {
        // Without the figure nothing would ever say he has appeared.
        Invoke(0.0f, [this] { OnSisionAppeared(); });
    }
    if (param.BGMahineCR != nullptr) param.BGMahineCR->Appear();
    if (SoundCR* sound = SoundCR::Instance(scene())) {
        sound->PlayBGM(SoundType::BGM1, kMusic);
        sound->PlayBGM(SoundType::Noize, kNoise);
    }
}

void OpeningCR::OnSisionAppeared() {
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(kNoise);
    ShowButtonSkip();
    PlayOpeningTalk("T_Opening01", TalkAction::Bind<&OpeningCR::ShowTitle>(this));
}

void OpeningCR::ShowTitle() {
    ::UIManager* ui = UIManager();
    if (ui != nullptr) ui->HideUI(UIType::ButtonSkip);
    SE(SoundType::Opening);
    UIBase* title = ui != nullptr ? ui->ShowUI(UIType::Title) : nullptr;
    if (title == nullptr) {
        // A title that cannot show would never hand over to the second talk.
        OpeningTalk01();
        return;
    }
    tp::Log::Info("Opening: the title is shown.");
    title->set_FinishedAction([this] { OpeningTalk01(); });
}

void OpeningCR::OpeningTalk01() {
    ShowButtonSkip();
    PlayOpeningTalk("T_Opening02", TalkAction::Bind<&OpeningCR::ShowUIs_WaterOnly>(this));
}

void OpeningCR::ShowUIs_WaterOnly() {
    ::UIManager* ui = UIManager();
    if (ui != nullptr) ui->HideUI(UIType::ButtonSkip);
    if (GameController* controller = GameController::Instance(scene())) controller->ShowMainUIs();
    // Follows ShowMainUIs, which brings up the list; a list not yet showing would be missed by
    // this search.
    if (ui != nullptr)
        for (UIBase* view : ui->GetUIShowingAll())
            if (auto* list = dynamic_cast<ScrollViewController*>(view)) list->set_EnableWatarOnly(true);
}

void OpeningCR::OpeningTalk03() {
    // Here the talk is started first and the button follows 0.01 seconds later, unlike the two
    // talks before.
    DelayMethod(0.01f, [this] { ShowButtonSkip(); });
    PlayOpeningTalk("T_Opening03", TalkAction::Bind<&OpeningCR::FinishOpening>(this));
}

void OpeningCR::FinishOpening() {
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::ButtonSkip);
    // Has to precede the settling, which saves the store and can end in ShowMainUIs; with the
    // opening still unfinished there, the list would again offer only water.
    if (DataManager* data = Param().DataManager) data->TutrialIsDone(true);
    if (GameController* controller = GameController::Instance(scene())) controller->OnItemSendTalkFinished();
}

void OpeningCR::ShowButtonSkip() {
    if (::UIManager* ui = UIManager()) ui->ShowUI(UIType::ButtonSkip);
}

void OpeningCR::DelayMethod(float waitTime, std::function<void()> callback) {
    Invoke(waitTime, std::move(callback));
}

void OpeningCR::PlayOpeningTalk(const char* id, const TalkAction& next) {
    const TalkDataManager* talks = Param().TalkDataManager;
    // The next step goes along even when the talk is null, so PlayTalk has it in either case.
    PlayTalk(Param().FukidashiManager, talks != nullptr ? talks->GetTalkData(id) : nullptr, {next}, id);
}
