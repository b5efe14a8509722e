#pragma once

#include <string>

#include "game/core/CommonBase.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/views/UIBase.hpp"  // sideways: the hint panel is a view

namespace tp {
class GameObject;
class Text;
}  // namespace tp

// The hint panel's block of the ending the run would reach if it ended now.
class PEH_NowEndingCR : public CommonBase {
public:
    tp::Text* TextNo = nullptr;
    tp::Text* TextTitle = nullptr;
    tp::Text* TextNew = nullptr;          // the "new" marker of an ending not seen yet
    tp::GameObject* NewMarker = nullptr;  // what shows or hides with it; TextNew's own object when not set

    // True when the ending is unlocked.
    bool Init(EndingType endingType);
};

// The hint panel's block of one still-locked ending and how far each of its
// conditions is fulfilled.
class PEH_PossibleEndingCR : public CommonBase {
public:
    tp::Text* TextNo = nullptr;
    tp::Text* TextTitle = nullptr;
    tp::Text* TextCondition = nullptr;

    void Init(EndingType endingType);
    std::string GetTextCondition(EndingType endingType) const;
    // The condition's label and its ratio as a coloured percentage, unlimited.
    std::string GetConditionString(const EndingFlagChecker::EndingCondition& condition) const;
};

// Where the run is heading: the ending it would reach now, one ending still to
// find with its conditions, and the story events of the run.
class PanelEndingHintCR : public UIBase {
public:
    PEH_NowEndingCR* NowEnding = nullptr;
    PEH_PossibleEndingCR* PossibleEnding = nullptr;
    tp::Text* TextFlags = nullptr;

    void Init();
    EndingType GetPossibleEnding(EndingType nowEndingType) const;
    void RefleshTextFlags();
    void OnButtonPushed_Back();

protected:
    // Filled whenever it shows, so the panel is right however it was opened.
    void OnEnable() override;
};
