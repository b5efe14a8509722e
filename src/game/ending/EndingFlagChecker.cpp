/*
 * Turns item counts and flags read from DataManager into ratios and tests them against a fixed
 * table of conditions per ending. EndingFragCheck takes an ending's list from GetEndingCondition
 * and passes one entry after another to GetRatio, which picks the calculation for the condition
 * type; 1.0 is the line between unmet and met. Nothing is kept between calls, so an answer follows
 * the save data at once.
 */
#include "game/ending/EndingFlagChecker.hpp"

#include <array>
#include <string>

#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/save/DataManager.hpp"  // sideways: conditions are read from the save data

using ConditionType = EndingFlagChecker::ConditionType;
using EndingCondition = EndingFlagChecker::EndingCondition;

namespace {

// The save data, or nullptr (asserted) when the scene wired none: every figure then reads
// as nothing and no ending's conditions hold.
const DataManager* Data(const EndingFlagChecker& checker) {
    // A null context is accepted here, so a checker without one ends in the same assert as a
    // context without a DataManager.
    const MainSceneParam* param = checker.FindParam();
    const DataManager* data = param != nullptr ? param->DataManager : nullptr;
    TP_ASSERT(data != nullptr, "EndingFlagChecker has no save data wired");
    return data;
}

// A total of 20 against 23 gives about 0.87, which is unmet; 23 gives exactly 1.0. needValue has
// to be above zero: 0 against 0 is NaN, which EndingFragCheck does not treat as unmet.
float HighRatio(std::int64_t value, int needValue) {
    return static_cast<float>(value) / static_cast<float>(needValue);
}

}  // namespace

// High and Low both include their threshold, so endings can hold together: with a dog sent and a
// love value of exactly 23, ED_Change and ED_ComeWithMe both pass, and from 30 on ED_ComeWithMe
// and ED_GoToFuture do. A caller that wants a single ending has to rank them itself.
std::optional<std::vector<EndingCondition>> EndingFlagChecker::GetEndingCondition(EndingType type) const {
    using C = ConditionType;
    switch (type) {
        case EndingType::ED_Change:
            return std::vector{EndingCondition(C::Love_Low, 23), EndingCondition(C::Dog)};
        case EndingType::ED_Eaten:
            return std::vector{EndingCondition(C::Weapon_Low, 5)};
        case EndingType::ED_Dispair:
            return std::vector{EndingCondition(C::Hobby_Low, 15)};
        case EndingType::ED_FindPeople:
            return std::vector{EndingCondition(C::Musen)};
        case EndingType::ED_Living:
            return std::vector{EndingCondition(C::Hobby_High, 15), EndingCondition(C::Weapon_High, 5)};
        case EndingType::ED_ComeWithMe:
            return std::vector{EndingCondition(C::Love_High, 23), EndingCondition(C::Dog)};
        case EndingType::ED_GoToFuture:
            return std::vector{EndingCondition(C::Love_High, 30), EndingCondition(C::Dog)};
        case EndingType::ED_ChangeTheWorld:
            // Both conditions read unlocked endings, not the items or flags of the current run.
            return std::vector{EndingCondition(C::AllED), EndingCondition(C::GameOvered)};
        default:
            return std::nullopt;
    }
}

float EndingFlagChecker::GetRatio(const EndingCondition& condition) const {
    switch (condition.Type) {
        case ConditionType::Weapon_High:
            return GetWeaponHighRatio(condition.NeedValue);
        case ConditionType::Weapon_Low:
            return GetWeaponLowRatio(condition.NeedValue);
        case ConditionType::Dog:
            return GetDogRatio();
        case ConditionType::Love_High:
            return GetLoveHighRatio(condition.NeedValue);
        case ConditionType::Love_Low:
            return GetLoveLowRatio(condition.NeedValue);
        case ConditionType::Hobby_High:
            return GetHobbyHighRatio(condition.NeedValue);
        case ConditionType::Hobby_Low:
            return GetHobbyLowRatio(condition.NeedValue);
        case ConditionType::Musen:
            return GetMusenRatio();
        case ConditionType::AllED:
            return GetAllEDRatio();
        case ConditionType::GameOvered:
            return GetGameOverRatio();
    }
    // Reached by a value outside the cases above; 0 is below 1, so an ending that holds such a
    // condition is not earned.
    tp::Log::Error("UnknownType " + EnumNameOrNumber(condition.Type));
    return 0.0f;
}

bool EndingFlagChecker::EndingFragCheck(EndingType type) const {
    const auto conditions = GetEndingCondition(type);
    // Has to come before the ratios: without data the totals read 0, and a Low condition would
    // then pass, since 0 against 5 gives 6.0.
    if (Data(*this) == nullptr) return false;
    if (!conditions) {
        tp::Log::Error("EndingFragCheck: the ending " + EnumNameOrNumber(type) + " has no conditions.");
        return false;
    }
    for (const EndingCondition& condition : *conditions)
        if (GetRatio(condition) < 1.0f) return false;  // NaN is not below
    return true;
}

std::int64_t EndingFlagChecker::GetWeaponValue() const {
    const DataManager* data = Data(*this);
    if (data == nullptr) return 0;
    // The first operand is widened to 64 bits and addition runs left to right, so the whole sum is
    // done at that width.
    return std::int64_t{data->GetItemCount(ItemType::I_Gas)} + data->GetItemCount(ItemType::I_Knife) +
           data->GetItemCount(ItemType::I_Maruta) + data->GetItemCount(ItemType::I_varl);
}

// Books count against the total, so it can go below zero. Flags add to the items themselves: one
// flower and one base with F_FlowerBase raised give 1 + 1 + 10 = 12.
std::int64_t EndingFlagChecker::GetLoveValue() const {
    const DataManager* data = Data(*this);
    if (data == nullptr) return 0;
    return std::int64_t{data->GetItemCount(ItemType::I_Cake)} + data->GetItemCount(ItemType::I_Flower) +
           data->GetItemCount(ItemType::I_Base) + data->GetItemCount(ItemType::I_Tidy) -
           data->GetItemCount(ItemType::I_Book) + (data->GetEventFrag(FlagType::F_FlowerBase) ? 10 : 0) +
           (data->GetEventFrag(FlagType::F_LetterPen) ? 5 : 0) +
           (data->GetEventFrag(FlagType::F_FoodComplete) ? 5 : 0);
}

// F_LetterPen adds 5 here and 5 to the love value, so one flag moves both totals. Two games with
// F_MarutaSaw raised give 12, which against 15 still meets Hobby_Low with a ratio of 4.0.
std::int64_t EndingFlagChecker::GetHobbyValue() const {
    const DataManager* data = Data(*this);
    if (data == nullptr) return 0;
    return std::int64_t{data->GetItemCount(ItemType::I_Game)} + data->GetItemCount(ItemType::I_Green) +
           (data->GetEventFrag(FlagType::F_MarutaSaw) ? 10 : 0) +
           (data->GetEventFrag(FlagType::F_LetterPen) ? 5 : 0);
}

float EndingFlagChecker::GetWeaponHighRatio(int needValue) const {
    return HighRatio(GetWeaponValue(), needValue);
}
float EndingFlagChecker::GetWeaponLowRatio(int needValue) const {
    return CalculateAchievementLow(GetWeaponValue(), needValue);
}
float EndingFlagChecker::GetLoveHighRatio(int needValue) const {
    return HighRatio(GetLoveValue(), needValue);
}
float EndingFlagChecker::GetLoveLowRatio(int needValue) const {
    return CalculateAchievementLow(GetLoveValue(), needValue);
}
float EndingFlagChecker::GetHobbyHighRatio(int needValue) const {
    return HighRatio(GetHobbyValue(), needValue);
}
float EndingFlagChecker::GetHobbyLowRatio(int needValue) const {
    return CalculateAchievementLow(GetHobbyValue(), needValue);
}

// The count itself serves as the ratio: one dog gives 1.0 and meets the condition, three give 3.0.
float EndingFlagChecker::GetDogRatio() const {
    const DataManager* data = Data(*this);
    return data != nullptr ? static_cast<float>(data->GetItemCount(ItemType::I_Dog)) : 0.0f;
}

// The flag decides, not the item counts: ComboEventChecker raises it when the four-item
// combination has run.
float EndingFlagChecker::GetMusenRatio() const {
    const DataManager* data = Data(*this);
    return data != nullptr && data->GetEventFrag(FlagType::F_Communication) ? 1.0f : 0.0f;
}

// The result reaches 1.0 when no counted ending is still locked; with eight counted, seven
// unlocked give 0.875 and the condition fails. An enumerator added below ED_Count is counted
// without a change here.
float EndingFlagChecker::GetAllEDRatio() const {
    const DataManager* data = Data(*this);
    if (data == nullptr) return 0.0f;
    int counted = 0;
    int unlocked = 0;
    for (int n = 0; n <= ToInt(EndingType::ED_Count); ++n) {
        const auto type = static_cast<EndingType>(n);
        // The world-changing ending is the one this condition leads to; it never counts itself.
        if (type == EndingType::ED_ChangeTheWorld || type == EndingType::ED_Count) continue;
        ++counted;
        if (data->GetEndingIsUnLocked(type)) ++unlocked;
    }
    return static_cast<float>(unlocked) / static_cast<float>(counted);
}

float EndingFlagChecker::GetGameOverRatio() const {
    const DataManager* data = Data(*this);
    return data != nullptr && data->GetEndingIsUnLocked(EndingType::ED_GameOver) ? 1.0f : 0.0f;
}

// Met means at or below the benchmark. Against 5, a total of 3 gives 3.0, 5 gives 1.0, and 6 drops
// straight to -1.0. The result is a signed distance rather than a fraction, so it does not suit a
// progress display as it stands.
float EndingFlagChecker::CalculateAchievementLow(std::int64_t indicator, std::int64_t benchmark) {
    if (indicator == benchmark) return 1.0f;
    // The sums stay far inside 64 bits (a few ints each), so the difference cannot overflow.
    const std::int64_t diff = benchmark - indicator;
    if (indicator < benchmark) return static_cast<float>(diff + 1);
    return static_cast<float>(diff);
}
