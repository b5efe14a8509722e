/*
 * Carries out the events attached to talk pages. The page methods pick the pre-events, the
 * after-events or both and give them to RunList, which passes them in order to the switch in
 * FukidashiEventExecute. From there the work goes to the save data, the views, the sound or the
 * ending scene, looked up when the event fires and passed over when missing. The text methods play
 * the typing sound and leave the events alone.
 */
#include "game/bubble/FukidashiEventReceiver.hpp"

#include <string>

#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/ending/ComboEventChecker.hpp"  // sideways: the stop event ends the combination's disturbance
#include "game/ending/EndingSceneController.hpp"  // sideways: ending events start the ending scene
#include "game/flow/GameController.hpp"  // upward: the tutorial event names the item in flight (a friend)
#include "game/save/DataManager.hpp"     // sideways: story events are saved flags
#include "game/views/SoundCR.hpp"        // sideways: the events' sounds and music
#include "game/views/UIManager.hpp"      // sideways: events show and hide views

void FukidashiEventReceiver::RunList(const EventList& list) {
    if (!list) return;
    // A copy: an action may hand the same page to a new run.
    const std::vector<FukidashiEventType> events = *list;
    for (FukidashiEventType e : events) FukidashiEventExecute(e);
}

void FukidashiEventReceiver::FukidashiNewPageSet(const PagePtr& newPage, tp::GameObject* /*sender*/) {
    if (newPage) RunList(newPage->ListPreETypes);
}

void FukidashiEventReceiver::FukidashiPageEnded(const PagePtr& page, tp::GameObject* /*sender*/) {
    if (page) RunList(page->ListAfterETypes);
}

void FukidashiEventReceiver::FukidashiEventExecute(const PagePtr& page, const TalkDataPtr& /*talkData*/) {
    // Runs both lists in one go, without waiting for the page to be shown or finished;
    // FukidashiManager uses this for a group it holds back at a break.
    if (!page) return;
    RunList(page->ListPreETypes);
    RunList(page->ListAfterETypes);
}

void FukidashiEventReceiver::FukidashiTextUpdate(tp::GameObject* /*sender*/, const PagePtr& page) {
    if (page && page->FukidashiShape != FukidashiShapeType::MokuMoku) SE(SoundType::Text);
}

void FukidashiEventReceiver::Kuchipaku(CharactorType /*charactor*/) {
    // No page comes with this call, so the exception for thoughts in FukidashiTextUpdate does not
    // apply, and the character makes no difference.
    SE(SoundType::Text);
}

void FukidashiEventReceiver::EV_UPDATE30END() {
    if (DataManager* data = Param().DataManager) data->set_IsUpdate30MessageIsDone(true);  // saves
}

void FukidashiEventReceiver::UnlockAndSave(FlagType flag) {
    if (DataManager* data = Param().DataManager) {
        // The flag is set first so that the save right after it contains the change.
        data->SetEventFragUnlock(flag, true);
        data->DataSave();
    }
}

void FukidashiEventReceiver::SetEndingBackground(const char* path) {
    EndingSceneController* ending = Param().EndingSceneController;
    tp::SpriteRenderer* background = ending != nullptr ? ending->_BG_Img : nullptr;
    if (background == nullptr) {
        tp::Log::Warning(std::string("No ending background to show ") + path + " on.");
        return;
    }
    const tp::Resources* resources = scene().Services().resources;
    // Callers pass the path without a file ending, and the two endings are offered here. When
    // there is no resource service the path cannot be checked and is taken as it stands.
    const bool found = resources == nullptr || resources->Resolve(path, {".svg", ".png"}).has_value();
    if (!found)
        tp::Log::Warning(std::string("Ending picture ") + path + " not found; the background is left empty.");
    background->sprite = found ? path : "";
}

void FukidashiEventReceiver::FukidashiEventExecute(FukidashiEventType fukidashiEventType) {
    switch (fukidashiEventType) {
        case FukidashiEventType::EV_TutrialDone:
            // The two halves are independent: the tutorial is marked and saved if there is save
            // data, and the item is changed if there is a controller.
            if (DataManager* data = Param().DataManager) {
                data->TutrialIsDone(true);
                data->DataSave();
            }
            if (GameController* controller = GameController::Instance(scene()))
                controller->_nowSendItem = ItemType::I_Water;
            break;
        case FukidashiEventType::EV_InvisibleDetailView:
            if (::UIManager* ui = UIManager()) ui->HideUI(UIType::ItemDetail);
            break;
        case FukidashiEventType::EV_FloweBase:
            UnlockAndSave(FlagType::F_FlowerBase);
            break;
        case FukidashiEventType::EV_MarutaSaw:
            UnlockAndSave(FlagType::F_MarutaSaw);
            break;
        case FukidashiEventType::EV_LetterPen:
            UnlockAndSave(FlagType::F_LetterPen);
            break;
        case FukidashiEventType::EV_Communitcation:
            UnlockAndSave(FlagType::F_Communication);
            break;
        case FukidashiEventType::EV_FoodComplete:
            UnlockAndSave(FlagType::F_FoodComplete);
            break;
        case FukidashiEventType::EV_StopEffect:
            // The combination's own stop also ends the jolt of the picture.
            if (::ComboEventChecker* combos = Param().ComboEventChecker) {
                // Leaving the case here keeps the fallback below from running as well. Without a
                // ComboEventChecker that fallback hides the error text and stops the music
                // directly.
                combos->StopEffect();
                break;
            }
            if (::UIManager* ui = UIManager()) ui->HideUI(UIType::TextError);
            if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(1);
            break;
        case FukidashiEventType::EV_ED_Change:
            // The three ending events differ in nothing but the picture; a missing ending scene or
            // background ends in a logged warning, and the event list goes on.
            SetEndingBackground("Images/Ending/ED_02_02");
            break;
        case FukidashiEventType::EV_ED_FindPeople:
            SetEndingBackground("Images/Ending/ED_05");
            break;
        case FukidashiEventType::EV_ED_ChangeTheWorld:
            SetEndingBackground("Images/Ending/ED_09_02");
            break;
        default:
            break;  // EV_Nothing, EV_ViewTitle, EV_Opening2, EV_UPDATE30END and unknown values
    }
}
