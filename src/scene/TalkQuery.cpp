#include "scene/TalkQuery.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/ending/PanelEndingTextCR.hpp"
#include "game/ending/PanelEndingTitleCR.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

namespace {

// The page is typed whole and a tap would turn it: not a bubble that closes (its
// last page tapped) or ignores taps. A pooled bubble keeps FukidashiIsAlive false
// from its last close, so that flag cannot tell; a talk that closes itself is
// left out by the caller.
bool WaitsForTap(const FukidashiCR& bubble) {
    return bubble.Show() && !bubble.Untouchable && bubble.ListPages() && !bubble._CurrentText.empty() &&
           bubble.IsCompleteDisplayText();
}

// Some of the page is typed and the bubble has grown at least halfway out of its
// pop-in, so that the text can be read.
bool ShowsText(const FukidashiCR& bubble) {
    const tp::Text* text = bubble._TextFukidashi;
    if (text == nullptr || text->text.empty() || !tp::TapPointOf(bubble.gameObject())) return false;
    const tp::RectTransform* rect = text->rectTransform();
    if (rect == nullptr) return false;
    const float height = rect->size().y;
    return height > 0.0f && rect->WorldRect().height >= 0.5f * height;
}

}  // namespace

TalkSnapshot TalkStateOf(const FukidashiManager* runner) {
    TalkSnapshot state;
    if (runner == nullptr) return state;
    state.talking = static_cast<bool>(runner->TaihiPages);
    const bool closesItself = runner->TalkData() != nullptr && runner->TalkData()->AutoClose;
    int top = -1;  // bubbles share the canvas; the last sibling is drawn over the others
    for (const auto& weak : runner->ListFukidashi()) {
        const FukidashiCR* bubble = weak.Get();
        if (bubble == nullptr || !bubble->gameObject().activeInHierarchy()) continue;
        state.talking = true;
        if (ShowsText(*bubble)) state.textShown = true;
        if (closesItself || !WaitsForTap(*bubble) || bubble->gameObject().GetSiblingIndex() < top) continue;
        // Still popping out at scale 0, it is not on screen yet.
        if (const auto point = tp::TapPointOf(bubble->gameObject())) {
            state.pageComplete = true;
            state.tapPoint = *point;
            top = bubble->gameObject().GetSiblingIndex();
        }
    }
    return state;
}

TalkSnapshot TalkStateOf(const FukidashiManager* runner, const EndingSceneController* ending) {
    if (ending == nullptr || !ending->Started()) return TalkStateOf(runner);
    TalkSnapshot state;
    state.talking = true;
    const MainSceneParam* param = ending->FindParam();
    const UIManager* ui = param != nullptr ? param->UIManager : nullptr;
    if (ui == nullptr) return state;
    for (UIBase* view : ui->GetUIShowingAll()) {
        bool waits = false;
        if (const auto* text = dynamic_cast<const PanelEndingTextCR*>(view)) waits = text->WaitsForTap();
        if (dynamic_cast<const PanelEndingTitleCR*>(view) != nullptr) waits = ending->WaitingForTap();
        if (!waits) continue;
        if (const auto point = tp::TapPointOf(view->gameObject())) {
            state.pageComplete = true;
            state.tapPoint = *point;  // the title card, shown last, wins over the text under it
        }
    }
    return state;
}
