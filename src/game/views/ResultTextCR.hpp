#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class Text;
}

// The result numbers after a send. It hides itself when its appear animation ends.
class ResultTextCR : public UIBase {
public:
    tp::Text* TextHP = nullptr;
    tp::Text* TextEXP = nullptr;
    tp::Text* TextPrice = nullptr;
    tp::Text* TextEarn = nullptr;
    tp::Text* TextEN = nullptr;
    tp::Text* TextPoint = nullptr;

    void set_HP(int value);     // "HP +N"
    void set_EXP(int value);    // "EXP +N"
    void set_Price(int value);  // "Money -N"
    void set_Earn(int value);   // "Money +N"
    void set_EN(int value);     // always "EN -1"
    void set_Point(int value);  // "Point +N"

protected:
    bool HandleAnimationEvent(std::string_view name) override;
};
