/*
 * Fills the hint panel from the save data each time the panel is enabled, so nothing shown here
 * outlives a reopening. Control starts at the panel's Init, which asks GameController for the
 * ending the run would reach now and hands it to the first block. That block's return value
 * decides the second: only when the current ending is already unlocked is another locked one
 * searched for, otherwise ED_Count is passed on and the block shows dashes. The event flags are
 * listed last and depend on neither block.
 */
#include "game/ending/PanelEndingHintCR.hpp"

#include <cmath>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"  // upward: the run's ending is the flow's choice
#include "game/localize/TextLoader.hpp"  // sideways: labels and titles are string-table texts
#include "game/save/DataManager.hpp"     // sideways: unlocks and flags are save data
#include "game/views/UIManager.hpp"      // sideways: the panel shows and hides views

namespace {

const DataManager* Data(const CommonBase& part) {
    const MainSceneParam* param = part.FindParam();
    return param != nullptr ? param->DataManager : nullptr;
}

// Without save data every ending counts as locked, so titles stay hidden instead of appearing
// empty.
bool Unlocked(const CommonBase& part, EndingType type) {
    const DataManager* data = Data(part);
    return data != nullptr && data->GetEndingIsUnLocked(type);
}

std::string Title(const CommonBase& part, EndingType type) {
    const DataManager* data = Data(part);
    return data != nullptr ? data->GetEndingTitle(type) : std::string();
}

void Write(tp::Text* field, std::string text) {
    if (field != nullptr) field->text = std::move(text);
}

// Numbers shown to the player start at 1: an enum value of 2 gives "No.3".
std::string Number(EndingType type) {
    return "No." + std::to_string(static_cast<int>(type) + 1);
}

}  // namespace

bool PEH_NowEndingCR::Init(EndingType endingType) {
    Write(TextNo, Number(endingType));
    const bool unlocked = Unlocked(*this, endingType);
    // NewMarker wins when both are set; TextNew's object is the fallback, and with neither the
    // block works without a marker.
    tp::GameObject* marker = NewMarker != nullptr ? NewMarker
                             : TextNew != nullptr ? &TextNew->gameObject()
                                                  : nullptr;
    if (marker != nullptr) marker->SetActive(!unlocked);
    Write(TextTitle, unlocked ? Title(*this, endingType) : "?????");
    return unlocked;
}

// ED_Count stands for "no ending to suggest" and must be caught first, since it has no number,
// title or conditions of its own.
void PEH_PossibleEndingCR::Init(EndingType endingType) {
    if (endingType == EndingType::ED_Count) {
        Write(TextNo, "-");
        Write(TextTitle, "-");
        Write(TextCondition, "-");
        return;
    }
    Write(TextNo, Number(endingType));
    Write(TextTitle, Unlocked(*this, endingType) ? Title(*this, endingType) : "?????");
    Write(TextCondition, GetTextCondition(endingType));
}

// Puts one condition on each line, with the break added before every line but the first, so the
// text has no trailing break. The result is empty when there is no checker or the ending has no
// conditions.
std::string PEH_PossibleEndingCR::GetTextCondition(EndingType endingType) const {
    std::string text;
    const MainSceneParam* param = FindParam();
    if (param == nullptr || param->EndingFlagChecker == nullptr) return text;
    // An ending without conditions (the game-over one) has nothing to list.
    const auto conditions = param->EndingFlagChecker->GetEndingCondition(endingType);
    if (!conditions) return text;
    for (const auto& condition : *conditions) {
        if (!text.empty()) text += '\n';
        text += GetConditionString(condition);
    }
    return text;
}

std::string PEH_PossibleEndingCR::GetConditionString(
    const EndingFlagChecker::EndingCondition& condition) const {
    const MainSceneParam* param = FindParam();
    std::string text = TextLoader::Instance().GetString(EnumName(condition.Type));
    // A missing checker reads as 0%. The ratio may exceed 1: 0.25 gives a red [25%], 1.5 a blue
    // [150%].
    const float ratio = param != nullptr && param->EndingFlagChecker != nullptr
                            ? param->EndingFlagChecker->GetRatio(condition)
                            : 0.0f;
    const float percent = ratio * 100.0f;
    text += percent < 100.0f ? "<color=red>[" : "<color=blue>[";
    text += std::to_string(std::lround(percent));
    text += "%]</color>";
    return text;
}

void PanelEndingHintCR::OnEnable() {
    Init();
}

void PanelEndingHintCR::Init() {
    GameController* controller = GameController::Instance(scene());
    const EndingType now = controller != nullptr ? controller->GetEndingFlag() : EndingType::ED_Living;
    EndingType possible = EndingType::ED_Count;
    // NowEnding's Init both fills its block and reports whether the ending is unlocked, so this
    // call can't be dropped even if the search is.
    if (NowEnding != nullptr && NowEnding->Init(now)) possible = GetPossibleEnding(now);
    if (PossibleEnding != nullptr) PossibleEnding->Init(possible);
    RefleshTextFlags();
}

// Takes the first locked ending in enum order from ED_Change on, so endings placed before it are
// never suggested. ED_Count comes back when none is left.
EndingType PanelEndingHintCR::GetPossibleEnding(EndingType nowEndingType) const {
    for (int n = static_cast<int>(EndingType::ED_Change); n < static_cast<int>(EndingType::ED_Count); ++n) {
        const auto type = static_cast<EndingType>(n);
        if (type != nowEndingType && !Unlocked(*this, type)) return type;
    }
    return EndingType::ED_Count;
}

void PanelEndingHintCR::RefleshTextFlags() {
    std::string text;
    const DataManager* data = Data(*this);
    for (int n = 0; n < static_cast<int>(FlagType::F_Count); ++n) {
        const auto flag = static_cast<FlagType>(n);
        if (data == nullptr || !data->GetEventFrag(flag)) continue;
        if (!text.empty()) text += '\n';
        text += TextLoader::Instance().GetString(EnumName(flag));
    }
    // Also reached when there is no save data, as every flag is then skipped.
    if (text.empty()) text = TextLoader::Instance().GetString("Nothing");
    Write(TextFlags, text);
}

void PanelEndingHintCR::OnButtonPushed_Back() {
    SE(SoundType::Button);
    set_Show(false);
    if (UIManager() != nullptr) UIManager()->ShowUI(UIType::Menu);
}
