#include "game/ending/ComboEventChecker.hpp"

#include <algorithm>

#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/save/DataManager.hpp"  // sideways: combinations are read from the save data

using enum ItemType;

namespace {

// Without save data nothing can have been sent: no combination.
DataManager* SaveData(const ComboEventChecker& checker) {
    DataManager* data = checker.Param().DataManager;
    TP_ASSERT(data != nullptr, "ComboEventChecker: no DataManager in the scene.");
    return data;
}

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

void ComboEventChecker::StartCommon(FlagType /*flag*/) {}

void ComboEventChecker::StopEffect() {}
