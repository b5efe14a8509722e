/*
 * Puts one ranking row's values straight into its widgets, each setter working independently of
 * the others. A text field left null is skipped silently, while a missing colour changer is logged
 * and the head keeps its colour.
 */
#include "game/views/RankingCellController.hpp"

#include "engine/sys/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/ChangeColor.hpp"

void RankingCellController::set_Score(int value) {
    if (_TextScore != nullptr) _TextScore->text = "Score:" + std::to_string(value);
}

void RankingCellController::set_Rank(int value) {
    if (_TextRank != nullptr) _TextRank->text = std::to_string(value);
}

void RankingCellController::set_Msg(const std::string& value) {
    if (_TextMsg != nullptr) _TextMsg->text = value;
}

void RankingCellController::set_HeadColor(SisonColorType value) {
    if (_ChangeColor == nullptr) {
        tp::Log::Info("ChangeColor is Null.");
        return;
    }
    _ChangeColor->ChangeSisonHead(_ImageHead, value);
}
