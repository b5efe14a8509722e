/*
 * Checks how anchors, pivot, size and anchored position resolve to a rectangle in the parent, to
 * world corners and to the transform's local position, and how a direct write to that position
 * flows back into the anchored position. Each test, and each row of the case table, builds its own
 * UiScene, so no layout carries over. The canvas is 360 x 640 with y pointing up, which puts the
 * centre that elements are placed from by default at (180, 320).
 */
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {
namespace {

using testing::UiScene;

// The checks are non-fatal, so one run reports every field that differs. Failures point at these
// lines, not at the caller, which is why the table loop adds a trace with the case name.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect inParent;  // relative to the parent's pivot (its centre)
};

// The parent is 200 x 100 with its pivot in the middle, so its rectangle runs
// from (-100, -50) to (100, 50).
TEST(RectTransform, AnchorsPivotAndSizeGiveTheRectangleInTheParent) {
    // The anchors span a box in the parent and sizeDelta is added to its size. For "stretched with
    // margins" the span is 200 x 100, less (20, 10) gives 180 x 90; the pivot lies at (5, 0), so
    // the left edge is 5 - 90 = -85 and the bottom 0 - 45 = -45.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {-10, -15, 40, 20}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {-95, 25, 40, 20}},
        {"bottom-right anchor, centre pivot",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {0, 0},
         {40, 20},
         {80, -60, 40, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}, {-85, -45, 180, 90}},
        {"stretched across, pinned to the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 30},
         {-100, 10, 200, 30}},
        {"pivot moves the box, not the point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {40, 20},
         {0, 0, 40, 20}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        RectTransform& parent = ui.Element("parent", {200, 100});
        RectTransform& child = CreateUIObject(parent.gameObject(), "child");
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(child.RectInParent(), c.inParent);
        // The transform sits at the pivot.
        EXPECT_FLOAT_EQ(child.transform().localPosition.x, c.inParent.x + c.pivot.x * c.inParent.width);
        // For the top-left case the pivot is on the upper edge: 25 + 1 * 20 = 45, which is the
        // parent's top at 50 moved by the anchored -5.
        EXPECT_FLOAT_EQ(child.transform().localPosition.y, c.inParent.y + c.pivot.y * c.inParent.height);
    }
}

TEST(RectTransform, WorldCornersFollowTheParentsPositionAndScale) {
    UiScene ui;
    RectTransform& panel = ui.Element("panel", {200, 100}, {20, 40});  // centre at (200, 360)
    panel.transform().localScale = {2.0f, 0.5f, 1.0f};
    RectTransform& child = ui.Element(panel.gameObject(), "child", {10, 10}, {10, 0});
    // The anchored point stays at (10, 0) and the box now grows right and up from it. In the world
    // that corner is (200 + 2 * 10, 360), and the 10 x 10 size scales to 20 x 5.
    child.SetPivot({0, 0});
    const auto corners = child.GetWorldCorners();
    // bottom left, top left, top right, bottom right
    EXPECT_FLOAT_EQ(corners[0].x, 220.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 360.0f);
    EXPECT_FLOAT_EQ(corners[1].y, 365.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 240.0f);
    ExpectRect(child.WorldRect(), {220, 360, 20, 5});
    ExpectRect(ui.canvas.rectTransform().WorldRect(), {0, 0, 360, 640});
}

TEST(RectTransform, ChildrenFollowWhenTheParentIsResized) {
    UiScene ui;
    RectTransform& parent = ui.Element("parent", {200, 100});
    RectTransform& corner = CreateUIObject(parent.gameObject(), "corner");
    // Both anchors sit on the parent's top right corner, so the local position is half the
    // parent's size: 100 for a width of 200, 150 for 300, and 20 for a height of 40.
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetSizeDelta({10, 10});
    EXPECT_FLOAT_EQ(corner.transform().localPosition.x, 100.0f);
    parent.SetSizeDelta({300, 100});
    EXPECT_FLOAT_EQ(corner.transform().localPosition.x, 150.0f);
    parent.SetSizeWithCurrentAnchors(Axis::Vertical, 40.0f);
    EXPECT_FLOAT_EQ(corner.transform().localPosition.y, 20.0f);
}

TEST(RectTransform, AWriteToTheTransformMovesTheElement) {
    UiScene ui;
    RectTransform& parent = ui.Element("parent", {200, 100});
    RectTransform& child = ui.Element(parent.gameObject(), "child", {20, 20});
    child.SetAnchors({0, 0}, {0, 0});  // bottom left of the parent: (-100, -50)
    // Measured from the anchor at (-100, -50), this write reads back as the anchored position (10,
    // 20).
    child.transform().localPosition = {-90.0f, -30.0f, 3.0f};
    EXPECT_FLOAT_EQ(child.anchoredPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(child.anchoredPosition().y, 20.0f);
    // A later resize of the parent keeps the element where it was put, relative to its anchor.
    parent.SetSizeDelta({100, 100});
    // The anchor is now at (-50, -50); adding the kept (10, 20) gives (-40, -30). The written z
    // takes no part in the layout and survives.
    EXPECT_FLOAT_EQ(child.transform().localPosition.x, -40.0f);
    EXPECT_FLOAT_EQ(child.transform().localPosition.y, -30.0f);
    EXPECT_FLOAT_EQ(child.transform().localPosition.z, 3.0f);
    // An explicit anchored position wins over the write.
    child.transform().localPosition.x = 0.0f;
    child.SetAnchoredPosition({1, 2});
    EXPECT_FLOAT_EQ(child.transform().localPosition.x, -49.0f);
}

TEST(RectTransform, OffsetsDescribeAStretchedElementsMargins) {
    UiScene ui;
    RectTransform& panel = CreateUIObject(ui.canvas.gameObject(), "panel");
    panel.SetAnchors({0, 0}, {1, 1});
    // The offsets are distances of the lower left and upper right corners from their anchors. The
    // canvas runs from (-180, -320) to (180, 320), so the corners land on (-170, -300) and (150,
    // 280), a box of 320 x 580.
    panel.SetOffsets({10, 20}, {-30, -40});
    ExpectRect(panel.RectInParent(), {-170, -300, 320, 580});
    EXPECT_FLOAT_EQ(panel.offsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(panel.offsetMax().y, -40.0f);
}

}  // namespace
}  // namespace tp
