#pragma once

#include <functional>
#include <vector>

#include "game/views/UIBase.hpp"  // sideways: the list is a view

namespace tp {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace tp
class ButtonEndingListCR;

// The nine endings: the unlocked ones with number and title, to be replayed by a
// tap; the locked ones covered. Rebuilt from the save data whenever it shows.
class PanelEndingListCR : public UIBase {
public:
    tp::RectTransform* _content = nullptr;  // parent of the rows
    // Makes one row under the content (the row template).
    std::function<ButtonEndingListCR&(tp::GameObject& content)> RowTemplate;
    tp::Text* _TextThanks = nullptr;
    tp::Image* _ThanksBacking = nullptr;  // the banner under the thanks, shown with it
    tp::ScrollRect* ScrollRect = nullptr;
    tp::Text* _TextUnlockCount = nullptr;
    std::vector<ButtonEndingListCR*> Buttons;

    // Scroll to the top when the list appears (the menu's way in); a replay clears it.
    bool ResetVerticalPos() const { return _resetVerticalPos; }
    void set_ResetVerticalPos(bool value) { _resetVerticalPos = value; }

    void Init();
    void ClearButtons();
    // Replays an unlocked ending.
    void itemClicked(EndingType type);
    void OnAppearAnimationStarted();
    void OnAppearAnmationFinished();
    void OnDissapearAnimationStarted();
    void OnResetVerticalPos();
    void OnButtonPushed_Back();

protected:
    void OnEnable() override;
    bool HandleAnimationEvent(std::string_view name) override;

private:
    void SetRowsInteractable(bool interactable);
    bool _resetVerticalPos = true;
};
