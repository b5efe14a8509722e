/*
 * Types the story by the scene clock: each frame the share of the page's time that has passed
 * decides how many characters show. Reset comes first, the appear event starts page one, and
 * OnUpdate handles taps and typing from then on. SetNextLine advances currentPage as it loads, so
 * while a page shows, currentPage is the index of the one after it and equals the page count on
 * the last page.
 */
#include "game/ending/PanelEndingTextCR.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/Scene.hpp"
#include "engine/sys/Utf8.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"  // sideways: ending pages carry page events
#include "game/core/AppUtil.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/UpdateManager.hpp"

void PanelEndingTextCR::OnEnable() {
    UpdateManager::Register(this);
}

void PanelEndingTextCR::OnDisable() {
    UpdateManager::Unregister(this);
}

float PanelEndingTextCR::Now() const {
    return static_cast<float>(scene().Time().time);
}

int PanelEndingTextCR::PageCount() const {
    return _textList ? static_cast<int>(_textList->size()) : 0;
}

// Leaves _textList and the finish callback alone; these belong to whoever prepares the ending.
void PanelEndingTextCR::Reset() {
    _touchEnable = false;
    currentText.clear();
    _textLength = 0;
    currentPage = 0;
    timeElapsed = 1.0f;
    lastUpdateCharacter = -1;
    if (TextMain != nullptr) TextMain->text.clear();
    if (TapArea != nullptr) TapArea->SetEnabled(false);
}

void PanelEndingTextCR::SetNextLine() {
    if (currentPage < 0 || currentPage >= PageCount()) return;
    const PagePtr page = (*_textList)[static_cast<size_t>(currentPage)];
    if (page != nullptr) {
        // The page's events run before its text is read. A null page runs none and types as empty
        // text, which a tap can still pass.
        if (const MainSceneParam* param = FindParam(); param != nullptr && param->FukidashiEventReceiver)
            param->FukidashiEventReceiver->FukidashiEventExecute(page, nullptr);
        currentText = page->Text;
    } else {
        currentText.clear();
    }
    currentPage += 1;
    _textLength = static_cast<int>(tp::Utf8CountChars(currentText));
    // Counted in characters, not bytes: 40 characters at 0.05 take 2 seconds.
    timeUntilDisplay = intervalForCharacterDisplay * static_cast<float>(_textLength);
    timeElapsed = Now();
    lastUpdateCharacter = -1;
    _touchEnable = true;
    if (TapArea != nullptr) TapArea->SetEnabled(true);
}

bool PanelEndingTextCR::IsCompleteDisplayText() const {
    return Now() > timeElapsed + timeUntilDisplay;
}

bool PanelEndingTextCR::WaitsForTap() const {
    return _touchEnable && IsCompleteDisplayText() && (currentPage < PageCount() || FinishedAction());
}

void PanelEndingTextCR::OnUpdate(float /*delta_time*/) {
    if (!_touchEnable) return;
    const bool tapped = AppUtil::GetTouch(scene().Input()) == TouchInfo::Ended;
    if (IsCompleteDisplayText()) {
        if (tapped && currentPage < PageCount()) {
            SetNextLine();
        } else if (tapped && FinishedAction()) {
            // Copied and cleared before the call, so a further tap can't run it twice and a new
            // callback set from inside it isn't wiped.
            const auto finished = FinishedAction();
            set_FinishedAction(nullptr);
            if (TapArea != nullptr) TapArea->SetEnabled(false);
            finished();
        }
    } else if (tapped) {
        // With no time left to wait, the division below gives infinity, which clamps to 1 and
        // shows the whole page.
        timeUntilDisplay = 0.0f;
    }

    float ratio = (Now() - timeElapsed) / timeUntilDisplay;
    // On a page's first frame an empty page divides 0 by 0; clamp would not remove the NaN.
    // Normally 0.5 of 2 seconds gives 0.25, so 10 of 40 characters.
    if (std::isnan(ratio)) ratio = 0.0f;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    const int count = static_cast<int>(ratio * static_cast<float>(_textLength));
    // Text and sound change only with the count. The -1 set for a new page forces a first write,
    // which removes the previous page's text.
    if (count != lastUpdateCharacter && count <= _textLength) {
        if (TextMain != nullptr)
            TextMain->text.assign(tp::Utf8Prefix(currentText, static_cast<size_t>(count)));
        lastUpdateCharacter = count;
        SE(SoundType::Text);
    }
}

bool PanelEndingTextCR::HandleAnimationEvent(std::string_view name) {
    if (name != "OnAppearAnimationFinished") return false;
    // The first page waits for the panel to be on screen.
    if (!_touchEnable && currentPage == 0 && PageCount() > 0) SetNextLine();
    return true;
}
