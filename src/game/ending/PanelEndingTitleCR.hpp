#pragma once

#include <functional>

#include "game/views/UIBase.hpp"  // sideways: the card is a view

namespace tp {
class Text;
class TapTarget;
}  // namespace tp

// The ending's title card ("Ending No.3", then the title). When it has appeared it
// tells the ending scene, which then waits for the final tap.
class PanelEndingTitleCR : public UIBase {
public:
    tp::Text* TextMain = nullptr;
    tp::TapTarget* TapArea = nullptr;  // on while the card waits for the final tap

    const std::function<void()>& AppearedEvent() const { return _appearedEvent; }
    void set_AppearedEvent(std::function<void()> action) { _appearedEvent = std::move(action); }

    // Runs AppearedEvent and keeps it.
    void OnAppearAnimationFinished();
    // The final tap was taken: the card takes no more.
    void EndWaiting();

protected:
    void OnEnable() override;
    bool HandleAnimationEvent(std::string_view name) override;

private:
    std::function<void()> _appearedEvent;
};
