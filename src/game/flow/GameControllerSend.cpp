// GameController's item send: the start of a send and its settling.

#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"

void GameController::eventStart(ItemType type) {
    tp::Log::Info("Send of " + EnumNameOrNumber(type) + " would start here.");
}

void GameController::OnItemSendTalkFinished() {}
