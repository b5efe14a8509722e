/*
 * Checks that a ranking row turns plain values into what its texts and head image show. The
 * setters write straight to the components linked in the fixture, so the results can be read
 * without running a frame. Only the head colour needs a further helper, the ChangeColor component
 * that supplies the sprite name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/ChangeColor.hpp"
#include "game/views/RankingCellController.hpp"

namespace {

struct Row {
    tp::Scene scene;
    tp::GameObject& object = scene.CreateObject("RankingCell");
    RankingCellController& cell = object.AddComponent<RankingCellController>();
    tp::Image& head = object.AddChild("Head").AddComponent<tp::Image>();
    tp::Text& rank = object.AddChild("Rank").AddComponent<tp::Text>();
    tp::Text& score = object.AddChild("Score").AddComponent<tp::Text>();
    tp::Text& msg = object.AddChild("Msg").AddComponent<tp::Text>();
    ChangeColor& colors = scene.CreateObject("ChangeColor").AddComponent<ChangeColor>();

    // Leaves _ChangeColor unset, so each test decides whether the cell can reach the colours.
    Row() {
        cell._ImageHead = &head;
        cell._TextRank = &rank;
        cell._TextScore = &score;
        cell._TextMsg = &msg;
        for (size_t i = 0; i < ChangeColor::kColorCount; ++i)
            colors._ImagesHead[i] = "Head" + std::to_string(i);
    }
};

TEST(RankingCell, ShowsRankScoreMessageAndAHeadInTheColour) {
    Row r;
    r.cell._ChangeColor = &r.colors;
    r.cell.set_Score(42);
    r.cell.set_Rank(3);
    r.cell.set_Msg("Hello from the future");
    r.cell.set_HeadColor(SisonColorType::Red);
    EXPECT_EQ(r.score.text, "Score:42");
    EXPECT_EQ(r.rank.text, "3");
    EXPECT_EQ(r.msg.text, "Hello from the future");
    EXPECT_EQ(r.head.sprite, "Head9");  // red's picture index
}

TEST(RankingCell, WithoutTheColoursTheHeadStaysAndTheLogSaysSo) {
    Row r;
    r.head.sprite = "Before";
    tp::LogCapture log;
    // A ChangeColor component does exist in this scene, but the cell does not search for it:
    // without the link it logs and leaves the sprite alone.
    r.cell.set_HeadColor(SisonColorType::Green);
    EXPECT_EQ(r.head.sprite, "Before");
    EXPECT_TRUE(log.Contains("ChangeColor is Null."));
    // The score needs no colours, so it still works on this row, and a negative number keeps its
    // sign.
    r.cell.set_Score(-5);
    EXPECT_EQ(r.score.text, "Score:-5");
}

}  // namespace
