#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class Text;
}

// The message after a long absence. It hides itself when its appear animation ends.
class TextTimePassedCR : public UIBase {
public:
    tp::Text* TextMain = nullptr;

    // The string table's "TimePassed_Title" ("- From Last Meeting -" without a table), the whole seconds
    // away, "HP -addHP", "EN +addEN", one a line.
    void Init(double totalSeconds, int addHP, int addEN);

protected:
    bool HandleAnimationEvent(std::string_view name) override;
};
