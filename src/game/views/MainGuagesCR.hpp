#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class GameObject;
class Text;
}  // namespace tp
class GuageAController;
class GuageBController;

// The main gauges: HP and EXP bars, the five EN circles and the loop count.
// The bar and circle values are written to the gauges' _nowValue directly.
class MainGuagesCR : public UIBase {
public:
    GuageAController* GuageHP = nullptr;
    GuageAController* GuageEXP = nullptr;
    tp::Text* TextEndless = nullptr;  // the endless-state label
    GuageBController* GuageEN = nullptr;
    tp::GameObject* GuageExpParent = nullptr;  // holder of the EXP bar
    tp::Text* TextLoops = nullptr;

    // "Loops:N", shown only above 0.
    void set_Loops(int value);
    // Every ending unlocked: the EXP bar gives way to the endless label.
    void set_Endless(bool value);
    // The EN circles in red (true) or blue.
    void set_ENRed(bool value);
};
