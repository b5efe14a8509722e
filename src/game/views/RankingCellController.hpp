#pragma once

#include <string>

#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"

namespace tp {
class Image;
class Text;
}  // namespace tp
class ChangeColor;

// One row of a ranking list: rank, score, message and a descendant's head in a colour.
class RankingCellController : public CommonBase {
public:
    tp::Image* _ImageHead = nullptr;
    tp::Text* _TextRank = nullptr;
    tp::Text* _TextScore = nullptr;
    tp::Text* _TextMsg = nullptr;
    ChangeColor* _ChangeColor = nullptr;

    // "Score:" directly followed by the number.
    void set_Score(int value);
    void set_Rank(int value);
    void set_Msg(const std::string& value);
    void set_HeadColor(SisonColorType value);
};
