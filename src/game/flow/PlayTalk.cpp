#include "game/flow/PlayTalk.hpp"

#include <string>

#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"

void PlayTalk(FukidashiManager* runner, const TalkDataPtr& talk, const std::vector<TalkAction>& finish,
              std::string_view what) {
    if (talk == nullptr || runner == nullptr) {
        tp::Log::Warning("Talk " + std::string(what) + " is missing; the game goes on without it.");
        for (const TalkAction& action : finish) action();
        return;
    }
    for (const TalkAction& action : finish) talk->AddTalkFinishEvent(action);
    runner->Talk(talk);
}
