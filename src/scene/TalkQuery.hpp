#pragma once

#include "scene/GameSession.hpp"

class FukidashiManager;

// The talk runner's state as a script sees it: whether a talk runs and whether
// the current bubble's page is typed whole and waits for a tap (and where).
TalkSnapshot TalkStateOf(const FukidashiManager* runner);
