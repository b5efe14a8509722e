#pragma once

#include <string_view>
#include <vector>

#include "game/talk/TalkAction.hpp"
#include "game/talk/TalkData.hpp"

class FukidashiManager;

// Plays `talk` on the talk runner after adding `finish` to its finish callbacks.
// A talk missing from the set (null) is logged as a warning naming `what`, and
// `finish` runs at once in order, as if the talk had ended: the game never waits
// on a talk that cannot come.
void PlayTalk(FukidashiManager* runner, const TalkDataPtr& talk, const std::vector<TalkAction>& finish,
              std::string_view what);
