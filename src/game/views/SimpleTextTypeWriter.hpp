#pragma once

#include <string>

#include "game/views/UIAnimator_Base.hpp"

namespace tp {
class Text;
}

// Types TargetString into a text field character by character, on game time.
class SimpleTextTypeWriter : public UIAnimator_Base {
public:
    tp::Text* _TextMain = nullptr;               // the field that shows the text
    std::string TargetString;                    // what StartDrawing types
    float _IntervalForCharacterDisplay = 0.05f;  // seconds per character

    // Starts typing TargetString from now, unless it is the text already typed.
    void StartDrawing() override;
    // Clears the text and stops typing.
    void Hide() override;
    // The next frame shows the whole string.
    void ForceFinishWriting() { _TimeUntilDisplay = 0.0f; }
    bool IsCompleteDisplayText() const;

    // A step of the frame's component pass, beside the gauges.
    int UpdateOrder() const override { return 10; }

protected:
    void Update(float deltaTime) override;

private:
    double Now() const;

    std::string _CurrentText;
    float _TimeUntilDisplay = 0.0f;
    double _TimeElapsed = 1.0;  // game time at which typing started
    int _LastUpdateCharacter = -1;
};
