#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace tp {
namespace {

using testing::UiScene;

// Rectangles of the children in the group's local space.
std::vector<Rect> ChildRects(const GameObject& group) {
    std::vector<Rect> out;
    for (const auto& child : group.children())
        if (child->activeSelf()) out.push_back(child->GetComponent<RectTransform>()->RectInParent());
    return out;
}

// A 200 x 300 group in the middle of the canvas: its local space runs from
// (-100, -150) to (100, 150).
struct GroupScene : UiScene {
    template <class G>
    G& Group() {
        RectTransform& rt = Element("group", {200, 300});
        return rt.gameObject().AddComponent<G>();
    }
    RectTransform& Child(GameObject& group, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        RectTransform& rt = Element(group, "child", size);
        rt.SetPivot(pivot);
        return rt;
    }
};

TEST(VerticalLayoutGroup, StacksTheChildrenFromTheTopWithPaddingAndSpacing) {
    GroupScene ui;
    auto& group = ui.Group<VerticalLayoutGroup>();
    group.padding = {10, 20, 5, 0};
    group.spacing = 4;
    ui.Child(group.gameObject(), {50, 30});
    ui.Child(group.gameObject(), {80, 20}, {0, 0});  // pivots do not change the boxes
    ui.Child(group.gameObject(), {40, 10}).gameObject().SetActive(false);
    ui.canvas.UpdateLayout();
    EXPECT_EQ(ChildRects(group.gameObject()), (std::vector<Rect>{{-90, 115, 50, 30}, {-90, 91, 80, 20}}));

    group.childAlignment = TextAnchor::UpperRight;
    group.childControlWidth = false;
    ui.canvas.UpdateLayout();
    EXPECT_EQ(ChildRects(group.gameObject()), (std::vector<Rect>{{30, 115, 50, 30}, {0, 91, 80, 20}}));

    // The block of 54 sits in the middle of the 295 inside: its top 120.5 under the inner top.
    group.childAlignment = TextAnchor::MiddleLeft;
    group.childControlWidth = true;
    ui.canvas.UpdateLayout();
    EXPECT_EQ(ChildRects(group.gameObject()),
              (std::vector<Rect>{{-90, -5.5f, 170, 30}, {-90, -29.5f, 170, 20}}));
}

TEST(GridLayoutGroup, FillsRowsOfCellsAndCanGrowToFitThem) {
    GroupScene ui;
    auto& grid = ui.Group<GridLayoutGroup>();
    grid.cellSize = {60, 40};
    grid.spacing = {10, 5};
    grid.padding = {5, 5, 10, 10};
    for (int i = 0; i < 5; ++i) ui.Child(grid.gameObject(), {1, 1});
    ui.canvas.UpdateLayout();
    // 190 units inside: two columns of 60 with 10 between fit (130), three need 200.
    const auto rects = ChildRects(grid.gameObject());
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[0], (Rect{-95, 100, 60, 40}));
    EXPECT_EQ(rects[1], (Rect{-25, 100, 60, 40}));
    EXPECT_EQ(rects[2], (Rect{-95, 55, 60, 40}));
    EXPECT_EQ(rects[4], (Rect{-95, 10, 60, 40}));

    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.fitHeightToChildren = true;
    grid.childAlignment = TextAnchor::UpperCenter;
    ui.canvas.UpdateLayout();
    // Five rows: 5 * 40 + 4 * 5 + 20 of padding; the group shrinks about its pivot (its top is 120).
    EXPECT_FLOAT_EQ(grid.gameObject().GetComponent<RectTransform>()->rect().height, 240.0f);
    EXPECT_EQ(ChildRects(grid.gameObject())[1], (Rect{-30, 25, 60, 40}));
}

TEST(LayoutGroup, InnerGroupsAreLaidOutBeforeOuterOnes) {
    GroupScene ui;
    auto& outer = ui.Group<VerticalLayoutGroup>();
    RectTransform& inner = ui.Child(outer.gameObject(), {200, 10});
    auto& innerGroup = inner.gameObject().AddComponent<VerticalLayoutGroup>();
    innerGroup.fitHeightToChildren = true;
    ui.Child(inner.gameObject(), {20, 50});
    ui.Child(inner.gameObject(), {20, 50});
    RectTransform& below = ui.Child(outer.gameObject(), {200, 10});
    ui.canvas.UpdateLayout();
    EXPECT_FLOAT_EQ(inner.rect().height, 100.0f);
    EXPECT_FLOAT_EQ(below.RectInParent().yMax(), 50.0f);  // right under the grown inner group
}

}  // namespace
}  // namespace tp
