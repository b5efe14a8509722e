#pragma once

#include "scene/GameSession.hpp"

class FukidashiManager;
class EndingSceneController;

// The talk runner's state as a script sees it: whether a talk runs and whether
// the current bubble's page is typed whole and waits for a tap (and where).
TalkSnapshot TalkStateOf(const FukidashiManager* runner);

// The same while an ending plays: its text's pages are pages to tap and its title
// card, once it waits for the final tap, is the last tap; the bubbles' state otherwise.
TalkSnapshot TalkStateOf(const FukidashiManager* runner, const EndingSceneController* ending);
