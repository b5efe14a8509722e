#pragma once

#include <array>
#include <map>
#include <string>

#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/views/SisonColorData.hpp"

namespace tp {
class Image;
class SpriteRenderer;
class Text;
}  // namespace tp
class SisonCR;

// The descendant's twelve colours: repaints him, a picture of his head, or a text
// in a chosen colour.
class ChangeColor : public CommonBase {
public:
    static constexpr size_t kColorCount = 12;
    // Picture paths by picture index (0 blue, 1 black, 2 brown, 3 dark green, 4 gray,
    // 5 green, 6 orange, 7 pink, 8 purple, 9 red, 10 white, 11 yellow); set by the scene.
    std::array<std::string, kColorCount> _ImagesHead;
    std::array<std::string, kColorCount> _ImagesBody;

    // The colour table, built on first use.
    const std::map<SisonColorType, SisonColorData>& DicDatas();

    // His head and body pictures in the colour.
    void ChangeSison(SisonCR& sisonCR, SisonColorType cType);
    void ChangeSison(tp::SpriteRenderer* head, tp::SpriteRenderer* body, SisonColorType cType);
    void ChangeSisonHead(tp::Image* head, SisonColorType cType);
    // The text drawn in the colour.
    void ChangeTextColor(tp::Text* text, SisonColorType cType);
    // The text becomes the colour's name.
    void SetText(tp::Text* target, SisonColorType cType);

private:
    void CreateDicData();
    // The colour's data; Blue's, with a warning, for a value outside the table (a damaged save).
    const SisonColorData& Data(SisonColorType cType);

    std::map<SisonColorType, SisonColorData> _DicDatas;
};
