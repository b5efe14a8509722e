#pragma once

#include <functional>

#include "game/core/CommonBase.hpp"
#include "game/talk/TalkAction.hpp"

// The opening of every run: after the first tap the descendant and the time
// machine appear, his first talk, the title, his second talk, and the main screen
// with only the water offered. The first water's talk leads to the last talk,
// which completes the opening.
class OpeningCR : public CommonBase {
public:
    // The finish of the tap-to-start view: the figures appear, music and noise start.
    void OpeningStart();
    // The descendant has appeared: the noise stops and his first talk runs.
    void OnSisionAppeared();
    // After the first talk: the title shows and hides itself, then the second talk.
    void ShowTitle();
    // The second talk, after the title.
    void OpeningTalk01();
    // After the second talk, or a skipped first or second talk: the main views with
    // only the water item offered.
    void ShowUIs_WaterOnly();
    // The end of the first water's talk: the last talk of the opening.
    void OpeningTalk03();
    // After the last talk, or a skipped first water talk: the opening is completed
    // and the water send is settled.
    void FinishOpening();
    void ShowButtonSkip();
    // Runs the callback once after `waitTime` seconds of game time.
    void DelayMethod(float waitTime, std::function<void()> callback);

private:
    // Plays the opening talk `id`, then `next`; a talk missing from the set goes on to `next` at once.
    void PlayOpeningTalk(const char* id, const TalkAction& next);
};
