#pragma once

#include <string>

#include "game/core/IUpdatable.hpp"
#include "game/talk/Page.hpp"     // sideways: the ending's story is a talk's pages
#include "game/views/UIBase.hpp"  // sideways: the panel is a view

namespace tp {
class Text;
class TapTarget;
}  // namespace tp

// The ending's story, typed page by page over the ending picture. A tap while a
// page types shows it whole; a tap on a whole page turns it; a tap on the last
// page runs the finish callback once. The first page starts when the view has appeared.
class PanelEndingTextCR : public UIBase, public IUpdatable {
public:
    tp::Text* TextMain = nullptr;
    tp::TapTarget* TapArea = nullptr;  // takes the script's taps while the panel does

    bool _touchEnable = false;
    PageList _textList;
    int currentPage = 0;
    float intervalForCharacterDisplay = 0.05f;
    std::string currentText;
    float timeUntilDisplay = 0.0f;
    float timeElapsed = 1.0f;
    int lastUpdateCharacter = -1;

    // Ready for a new ending: no page, no taps.
    void Reset();
    // The next page: its events, then its typing from now.
    void SetNextLine();
    // The current page is typed whole.
    bool IsCompleteDisplayText() const;
    // The panel waits for a tap that turns the page or ends the text.
    bool WaitsForTap() const;
    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool HandleAnimationEvent(std::string_view name) override;

private:
    float Now() const;
    int PageCount() const;
    int _textLength = 0;  // characters of currentText
};
