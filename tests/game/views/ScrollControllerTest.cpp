/*
 * Builds a scrollable column of equal cells and checks where SetCenterItem moves it. The
 * controller turns a cell's position into a vertical scroll position between 0 at the bottom and 1
 * at the top, and acts only when the content is taller than the visible area. One test uses a
 * column that overflows, the other one that fits.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/views/ScrollController.hpp"

namespace {

using views_test::ViewScene;

// A 100-unit visible area over a column of `count` cells 40 units tall, the
// controller on the column itself.
struct Column {
    explicit Column(int count) {
        tp::RectTransform& view = tp::CreateUIObject(ui.canvas->gameObject(), "View");
        view.SetSizeDelta({100.0f, 100.0f});
        scroll = &view.gameObject().AddComponent<tp::ScrollRect>();
        tp::RectTransform& content = tp::CreateUIObject(view.gameObject(), "Content");
        // The content hangs from the top edge of the view with its pivot at the top, so its height
        // is the size set below and the cells' positions count downward from zero.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, 40.0f * static_cast<float>(count)});
        content.SetAnchoredPosition({0, 0});
        scroll->content = &content;
        controller = &content.gameObject().AddComponent<ScrollController>();
        controller->scrollViewTfm = &view;
        controller->scrollRect = scroll;
        for (int i = 0; i < count; ++i) {
            tp::RectTransform& cell = tp::CreateUIObject(content.gameObject(), "Cell");
            cell.SetAnchors({0.5f, 1}, {0.5f, 1});
            cell.SetPivot({0.5f, 0.5f});
            cell.SetSizeDelta({100.0f, 40.0f});
            // The pivot is the cell's centre, so the first cell sits half a height down at -20 and
            // each later one 40 lower, such as -180 for cell 4.
            cell.SetAnchoredPosition({0.0f, -20.0f - 40.0f * static_cast<float>(i)});
            cells.push_back(&cell);
        }
        ui.Frame();
    }
    ViewScene ui;
    tp::ScrollRect* scroll = nullptr;
    ScrollController* controller = nullptr;
    std::vector<tp::RectTransform*> cells;
    tp::RectTransform* content() const { return scroll->content; }
};

TEST(ScrollController, BringsACellsPlaceIntoViewWhenTheCellsDoNotFit) {
    Column column(10);  // 400 units in a 100-unit view
    struct Case {
        int cell;
        float expected;  // 1 - (-y / 400), y the cell's local position from the content's top pivot
    };
    // Cell 4 lies at -180, which gives 1 - 180 / 400 = 0.55. The content can travel 300 units, so
    // the view then shows 135 to 235 and the cell's centre is near the middle.
    for (const Case& c : {Case{0, 0.95f}, Case{4, 0.55f}, Case{9, 0.05f}}) {
        column.controller->SetCenterItem(*column.cells[c.cell]);
        EXPECT_NEAR(column.scroll->verticalNormalizedPosition(), c.expected, 1e-3f) << c.cell;
    }
}

TEST(ScrollController, LeavesAListThatFitsAlone) {
    Column column(2);  // 80 units in a 100-unit view
    column.scroll->SetVerticalNormalizedPosition(0.3f);
    // The position is read after the scroll call, so whatever that call did is already included
    // and only SetCenterItem can make a difference.
    const float before = column.content()->anchoredPosition().y;
    column.controller->SetCenterItem(*column.cells[1]);
    EXPECT_FLOAT_EQ(column.content()->anchoredPosition().y, before);
}

}  // namespace
