#include "game/flow/OpeningCR.hpp"

// The opening's talks and views come with the game flow.
void OpeningCR::OpeningTalk03() {}
void OpeningCR::ShowUIs_WaterOnly() {}
void OpeningCR::FinishOpening() {}
