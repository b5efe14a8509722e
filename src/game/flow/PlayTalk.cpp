/*
 * Starts a talk with its follow-up actions attached, or runs those actions itself when the talk or
 * the runner is null, so the flow goes on either way.
 */
#include "game/flow/PlayTalk.hpp"

#include <string>

#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/views/UIManager.hpp"

void PlayTalk(FukidashiManager* runner, const TalkDataPtr& talk, const std::vector<TalkAction>& finish,
              std::string_view what) {
    if (talk == nullptr || runner == nullptr) {
        tp::Log::Warning("Talk " + std::string(what) + " is missing; the game goes on without it.");
        // As the runner ends a talk with continuations: its skip button goes first.
        if (runner != nullptr && !finish.empty())
            if (UIManager* ui = runner->UIManager()) ui->HideUI(UIType::ButtonSkip);
        for (const TalkAction& action : finish) action();
        return;
    }
    // The actions are added before Talk is called, so they are already in place when the talk
    // begins.
    for (const TalkAction& action : finish) talk->AddTalkFinishEvent(action);
    runner->Talk(talk);
}
