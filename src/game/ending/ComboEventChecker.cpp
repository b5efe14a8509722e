#include "game/ending/ComboEventChecker.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"  // sideways: the combination talk runs on the talk runner
#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"   // upward: a combination talk ends by settling the item send
#include "game/save/DataManager.hpp"      // sideways: combinations are read from the save data
#include "game/talk/TalkDataManager.hpp"  // sideways: the combination's talk is looked up by its flag
#include "game/views/SoundCR.hpp"         // sideways: the disturbance's radio noise
#include "game/views/UIManager.hpp"       // sideways: the disturbance's view

using enum ItemType;

namespace {

// Without save data nothing can have been sent: no combination.
DataManager* SaveData(const ComboEventChecker& checker) {
    DataManager* data = checker.Param().DataManager;
    TP_ASSERT(data != nullptr, "ComboEventChecker: no DataManager in the scene.");
    return data;
}

// The identity of the flag-raising finish callback.
char kRaiseFlag = 0;

}  // namespace

std::optional<TalkAction> ComboEventChecker::CheckF_Communication(ItemType nowType) {
    DataManager* data = SaveData(*this);
    if (data == nullptr || data->GetEventFrag(FlagType::F_Communication)) return std::nullopt;
    return CheckF_Common({I_Driver, I_Key, I_varl, I_Battery}, nowType,
                         TalkAction::Bind<&ComboEventChecker::StartF_Communication>(this));
}

std::optional<TalkAction> ComboEventChecker::CheckF_FoodComplete(ItemType nowType) {
    DataManager* data = SaveData(*this);
    if (data == nullptr || data->GetEventFrag(FlagType::F_FoodComplete)) return std::nullopt;
    return CheckF_Common({I_Cake, I_Curry, I_Fish, I_Steak}, nowType,
                         TalkAction::Bind<&ComboEventChecker::StartF_FoodComplete>(this));
}

std::optional<TalkAction> ComboEventChecker::CheckF_LetterPen(ItemType nowType) {
    DataManager* data = SaveData(*this);
    if (data == nullptr || data->GetEventFrag(FlagType::F_LetterPen)) return std::nullopt;
    return CheckF_Common({I_LetterSet, I_Pen}, nowType,
                         TalkAction::Bind<&ComboEventChecker::StartF_LetterPen>(this));
}

std::optional<TalkAction> ComboEventChecker::CheckF_MarutaSaw(ItemType nowType) {
    DataManager* data = SaveData(*this);
    if (data == nullptr || data->GetEventFrag(FlagType::F_MarutaSaw)) return std::nullopt;
    return CheckF_Common({I_Maruta, I_Saw}, nowType,
                         TalkAction::Bind<&ComboEventChecker::StartF_MarutaSaw>(this));
}

std::optional<TalkAction> ComboEventChecker::CheckF_Flowerbase() {
    DataManager* data = SaveData(*this);
    if (data == nullptr || data->GetEventFrag(FlagType::F_FlowerBase) || data->GetItemCount(I_Base) < 1)
        return std::nullopt;
    return TalkAction::Bind<&ComboEventChecker::StartF_FlowerBase>(this);
}

std::optional<TalkAction> ComboEventChecker::CheckF_Common(std::vector<ItemType> checkTypes, ItemType nowType,
                                                           TalkAction resultAction) {
    DataManager* data = SaveData(*this);
    if (data == nullptr) return std::nullopt;
    if (auto it = std::find(checkTypes.begin(), checkTypes.end(), nowType); it != checkTypes.end())
        checkTypes.erase(it);
    for (ItemType type : checkTypes)
        if (data->GetItemCount(type) <= 0) return std::nullopt;
    return resultAction;
}

void ComboEventChecker::StartCommon(FlagType flag) {
    const MainSceneParam& param = Param();
    const std::string id(EnumName(flag));
    TalkDataPtr talk = param.TalkDataManager != nullptr ? param.TalkDataManager->GetTalkData(id) : nullptr;
    GameController* controller = GameController::Instance(scene());
    DataManager* data = param.DataManager;
    // The flag is written before the send's settling saves, so the save holds it;
    // the runner records it again when the talk ends.
    const TalkAction raiseFlag(this, &kRaiseFlag, [data, flag] {
        if (data != nullptr) data->SetEventFragUnlock(flag, true);
    });
    const TalkAction settle = TalkAction::Bind<&GameController::OnItemSendTalkFinished>(controller);
    FukidashiManager* runner = param.FukidashiManager;
    if (talk == nullptr || talk->ListPages->empty() || runner == nullptr) {
        // No disturbance without the talk it introduces: the send settles as usual.
        tp::Log::Warning("Combination talk " + id + " is missing; the flag is raised and the send settles.");
        raiseFlag();
        settle();
        return;
    }

    if (::UIManager* ui = UIManager()) {
        ui->ShowUI(UIType::TextError);
        ui->ShowUI(UIType::ButtonSkip);
    }
    if (Disturbance != nullptr) Disturbance->SetTrigger("Shake");
    SE(SoundType::Noize);
    talk->AddFlag(flag);
    talk->AddTalkFinishEvent(TalkAction::Bind<&ComboEventChecker::StopEffect>(this));
    talk->AddTalkFinishEvent(raiseFlag);
    talk->AddTalkFinishEvent(settle);
    runner->Talk(talk);
}

void ComboEventChecker::StopEffect() {
    if (::UIManager* ui = UIManager()) ui->HideUI(UIType::TextError);
    if (Disturbance != nullptr) Disturbance->SetTrigger("Calm");
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(1);
}
