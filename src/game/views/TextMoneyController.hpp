#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class Text;
}

// The money display. UpdateText counts the shown number toward a target in steps
// of a tenth of the distance (1 within 100), one step every 0.01 s of game time,
// for as long as the view stays active.
class TextMoneyController : public UIBase {
public:
    tp::Text* TextMoney = nullptr;
    float _updateDelay = 0.01f;  // seconds between steps

    // Shows the number at once.
    void UpdateTextNow(int money);
    // One step toward `money`, then a repeating step toward the same target.
    void UpdateText(int money);

    int NowValue() const { return _nowValue; }
    int TargetValue() const { return _targetValue; }

private:
    int _nowValue = 0;
    int _targetValue = 0;
};
