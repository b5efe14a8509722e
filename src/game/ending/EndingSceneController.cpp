/*
 * Plays one ending from its picture to the player's final tap, then leads into the next run or
 * back to the ending list. StartEnding clears the screen and fills the text panel; that panel's
 * callback brings up the title card, whose own callback sets _waitingForTap. OnUpdate, ticked by
 * UpdateManager while the component is enabled, idles until that flag is set and finishes the
 * ending on the next released touch. A missing text or title card skips its step instead of
 * halting the sequence.
 */
#include "game/ending/EndingSceneController.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiManager.hpp"  // sideways: an ending clears the speech bubbles
#include "game/core/AppUtil.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/PanelEndingListCR.hpp"
#include "game/ending/PanelEndingTextCR.hpp"
#include "game/ending/PanelEndingTitleCR.hpp"
#include "game/flow/OpeningCR.hpp"                 // upward: the next run starts with the opening
#include "game/save/DataManager.hpp"               // sideways: the final tap records the ending
#include "game/services/RequestReviewManager.hpp"  // sideways: five endings ask for a review
#include "game/talk/TalkDataManager.hpp"           // sideways: the story is a talk of the talk set
#include "game/views/SoundCR.hpp"                  // sideways: the music stops for the ending
#include "game/views/UIManager.hpp"                // sideways: the panels are views

namespace {

constexpr const char* kPictureFolder = "Images/Ending/";

}  // namespace

void EndingSceneController::OnEnable() {
    UpdateManager::Register(this);
}

void EndingSceneController::OnDisable() {
    UpdateManager::Unregister(this);
}

// Gives a bare name without folder or extension: ED_Living becomes Images/Ending/ED_06 once
// StartEnding has put kPictureFolder in front. An unknown value falls back to the ED_GameOver
// picture.
std::string EndingSceneController::GetFileName(::EndingType type) {
    switch (type) {
        case ::EndingType::ED_GameOver:
            return "ED_01";
        case ::EndingType::ED_Change:
            return "ED_02";
        case ::EndingType::ED_Eaten:
            return "ED_03";
        case ::EndingType::ED_Dispair:
            return "ED_04";
        case ::EndingType::ED_FindPeople:
            return "ED_02";  // its story turns the picture to ED_05
        case ::EndingType::ED_Living:
            return "ED_06";
        case ::EndingType::ED_ComeWithMe:
            return "ED_07";
        case ::EndingType::ED_GoToFuture:
            return "ED_08";
        case ::EndingType::ED_ChangeTheWorld:
            return "ED_09";
        default:
            return "ED_01";
    }
}

// Only x and y move; the camera keeps its own z, and so its distance to the scene.
void EndingSceneController::MoveCamera(float x, float y) {
    if (tp::Camera* camera = tp::Camera::Main(scene())) {
        const tp::Vec3 at = camera->transform().position();
        camera->transform().SetPosition({x, y, at.z});
    }
}

void EndingSceneController::ShowBackground(const std::string& path) {
    if (_BG_Img == nullptr) {
        tp::Log::Warning("The ending scene has no background to show " + path + " on.");
        return;
    }
    _BG_Img->gameObject().SetActive(true);
    // Without a resource service the path cannot be checked and counts as found. With one, either
    // an .svg or a .png is enough, and the sprite still gets the path without its extension.
    const tp::Resources* resources = scene().Services().resources;
    const bool found = resources == nullptr || resources->Resolve(path, {".svg", ".png"}).has_value();
    if (!found) tp::Log::Warning("Ending picture " + path + " not found; the background is left empty.");
    _BG_Img->sprite = found ? path : "";
}

void EndingSceneController::StartEnding(::EndingType type, bool fromEndingListScene) {
    _started = true;
    MainSceneParam& param = Param();
    // Hiding comes before the ending's own panel is shown further down; done later, it would take
    // that panel away as well.
    if (param.UIManager != nullptr) param.UIManager->HideAllUI();
    if (param.FukidashiManager != nullptr) param.FukidashiManager->HideAllFukidashi();
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(0);

    _endingType = type;
    _fromEndingListScene = fromEndingListScene;
    // Touches during the text, or before the card has appeared, must not finish the ending.
    _waitingForTap = false;
    if (_BG_Img != nullptr) {
        // The background may stand away from the origin, so the camera goes to it; OnUpdate
        // returns the camera to 0, 0 at the end.
        const tp::Vec3 at = _BG_Img->transform().position();
        MoveCamera(at.x, at.y);
    }
    ShowBackground(kPictureFolder + GetFileName(type));

    auto* text = param.UIManager != nullptr
                     ? dynamic_cast<PanelEndingTextCR*>(param.UIManager->ShowUI(UIType::EndingText))
                     : nullptr;
    if (text != nullptr) {
        // The callback captures this, so the controller has to outlive any call the panel may
        // still make. It is set before the pages are handed over at the end of this method.
        text->set_FinishedAction([this] { OnShowTextCompleted(); });
        text->Reset();
    }
    const std::string id = EnumNameOrNumber(type) + "Text";
    TalkDataPtr talk = param.TalkDataManager != nullptr ? param.TalkDataManager->GetTalkData(id) : nullptr;
    if (talk == nullptr || !talk->ListPages || talk->ListPages->empty()) {
        // The run must still end and be recorded: straight to the title card.
        tp::Log::Error("The ending text " + id +
                       " is missing from the talk set; the title card shows at once.");
        // The panel is already shown with its callback set. Both are cleared so that it cannot
        // call OnShowTextCompleted a second time after the direct call below.
        if (text != nullptr) {
            text->_textList = nullptr;
            text->set_FinishedAction(nullptr);
        }
        OnShowTextCompleted();
        return;
    }
    if (text != nullptr) text->_textList = talk->ListPages;
}

void EndingSceneController::OnShowTextCompleted() {
    if (UIManager() == nullptr) return;
    auto* title = dynamic_cast<PanelEndingTitleCR*>(UIManager()->ShowUI(UIType::EndingTitle));
    if (title == nullptr) {
        // Without a card the final tap is taken at once.
        OnShowTitleComplted();
        return;
    }
    // Taps count from the moment the card reports that it has appeared, not from the moment it is
    // shown.
    title->set_AppearedEvent([this] { OnShowTitleComplted(); });
    // The number is the enum value plus one, so value 3 reads "Ending No.4". Without save data the
    // line after it stays empty.
    std::string titleText = "Ending No." + std::to_string(static_cast<int>(_endingType) + 1) + "\n";
    if (const DataManager* data = Param().DataManager) titleText += data->GetEndingTitle(_endingType);
    if (title->TextMain != nullptr) title->TextMain->text = titleText;
}

void EndingSceneController::OnShowTitleComplted() {
    _waitingForTap = true;
}

void EndingSceneController::RequestReview() {
    // Counted before the service is looked for, so the figure covers requests that reached no
    // service too.
    ++_reviewRequests;
    // The review service is a platform service; a scene without one skips the prompt.
    if (Param().RequestReviewManager == nullptr) {
        tp::Log::Info("The ending asks for a review; no review service is present.");
        return;
    }
    tp::Log::Info("The ending asks for a review.");
    Param().RequestReviewManager->RequestReview();
}

void EndingSceneController::OnUpdate(float /*delta_time*/) {
    if (!_waitingForTap || AppUtil::GetTouch(scene().Input()) != TouchInfo::Ended) return;
    SE(SoundType::Button);
    // Cleared at once so that the next tick cannot finish the same ending again.
    _waitingForTap = false;
    MainSceneParam& param = Param();
    ::UIManager* ui = param.UIManager;
    // A replay from the list leaves the save data alone: no ending recorded, no loop added, and no
    // review asked for.
    if (_fromEndingListScene) {
        if (ui != nullptr) {
            ui->HideAllUI();
            if (auto* list = dynamic_cast<PanelEndingListCR*>(ui->ShowUI(UIType::EndingList)))
                list->set_ResetVerticalPos(false);
        }
        MoveCamera(0.0f, 0.0f);
    } else {
        switch (_endingType) {
            case ::EndingType::ED_ChangeTheWorld:
            case ::EndingType::ED_ComeWithMe:
            case ::EndingType::ED_FindPeople:
            case ::EndingType::ED_GoToFuture:
            case ::EndingType::ED_Living:
                RequestReview();
                break;
            default:
                break;
        }
        if (DataManager* data = param.DataManager) {
            // The ending and the loop count are updated and the run's data reset first, then
            // DataSave runs once, so the save holds all three changes together.
            data->SetEnding(_endingType, true);
            data->IncreaseLoops();
            data->ResetDataForNextTime();
            data->DataSave();
        }
        MoveCamera(0.0f, 0.0f);
        if (param.Sison != nullptr) param.Sison->Invisible();
        if (param.BGMahineCR != nullptr) param.BGMahineCR->Invisible();
        if (ui != nullptr) {
            ui->HideAllUI();
            if (UIBase* tap = ui->ShowUI(UIType::TapToStart)) {
                OpeningCR* opening = param.OpeningCR;
                // The lambda runs after OnUpdate has returned, so it takes a copy of the pointer
                // instead of a reference to the local one. The opening waits for the tap view to
                // finish.
                tap->set_FinishedAction([opening] {
                    if (opening != nullptr) opening->OpeningStart();
                });
            }
        }
    }
    // Both branches have moved the camera back by now, so the picture can go.
    if (_BG_Img != nullptr) _BG_Img->gameObject().SetActive(false);
    _started = false;
}
