#pragma once

#include <array>
#include <cstdint>

#include "game/views/UIBase.hpp"

namespace tp {
class Button;
class ScrollRect;
}  // namespace tp

// The settings: ads off, fast energy recovery, the suit colour and the privacy
// statement. The toggles' state lives only in the store and is read afresh by Init.
class PanelSettingCR : public UIBase {
public:
    enum class ButtonStatus : std::int32_t { ON = 1, OFF = 2 };

    tp::ScrollRect* ScrollRect = nullptr;
    // 0 ads off, 1 fast recovery, 3 the colour change; 2 and 4 are not touched here.
    std::array<tp::Button*, 5> _Button{};
    std::array<bool, 5> _Setting{};  // 0 AD_Setting, 1 INFINITY_Setting, as Init read them

    bool ResetVerticalPos() const { return _resetVerticalPos; }
    void set_ResetVerticalPos(bool value) { _resetVerticalPos = value; }

    // The stored settings onto the ON/OFF labels; the colour button's label.
    void Init();
    // The first text under the button: "ON" in blue or "OFF" in red; any other value leaves it.
    void ChangeButtonStatus(ButtonStatus status, tp::Button* button);
    void ChangeButtonStatus(bool enable, int position);

    void OnButtonPushed_ADOff();
    void OnButtonPushed_Infinity();
    void OnButtonPushed_ChangeColor();
    void OnButtonPushed_Privacy();
    void OnButtonPushed_Back();

protected:
    bool HandleAnimationEvent(std::string_view name) override;

private:
    bool _resetVerticalPos = true;
};
