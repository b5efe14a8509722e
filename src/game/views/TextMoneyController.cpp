/*
 * Shows an amount and moves it toward a target by rescheduling itself after each step.
 */
#include "game/views/TextMoneyController.hpp"

#include <string>

#include "engine/ui/Text.hpp"

void TextMoneyController::UpdateTextNow(int money) {
    if (TextMoney != nullptr) TextMoney->text = std::to_string(money);
    _nowValue = money;
}

void TextMoneyController::UpdateText(int money) {
    _targetValue = money;
    // 64-bit: the distance between two 32-bit amounts can exceed the 32-bit range.
    const long long d = static_cast<long long>(_nowValue) - money;
    long long next = _nowValue;
    if (d > 0) {
        // A distance of 250 moves 25, 101 moves 10 and 100 moves 1, so a step never passes the
        // target.
        next -= d < 101 ? 1 : d / 10;
    } else if (d < 0) {
        const long long e = -d;
        next += e < 101 ? 1 : e / 10;
    }
    UpdateTextNow(static_cast<int>(next));
    // Reads the target when it fires, so a newer one is followed.
    Invoke(_updateDelay, [this] { UpdateText(_targetValue); });
}
