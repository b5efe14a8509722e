#include <gtest/gtest.h>

#include "PointerTestScene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace tp {
namespace {

using testing::PointerScene;

// A 100 x 100 viewport in the middle of the canvas (canvas y 270..370) with a
// content column of the given height hanging from its top.
struct ScrollScene : PointerScene {
    explicit ScrollScene(float contentHeight) {
        RectTransform& view = Element("view", {100, 100});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &CreateUIObject(view.gameObject(), "content");
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, contentHeight});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }
    float ContentY() const { return content->anchoredPosition().y; }
    // Drags from the viewport's centre by dy canvas units, in steps, then lets go.
    void Drag(float dy, int steps = 4, bool release = true) {
        const Vec2 start{180, 320};
        Press(start);
        for (int i = 1; i <= steps; ++i) Hold({start.x, start.y + dy * i / steps});
        if (release) Release({start.x, start.y + dy});
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST(ScrollRect, DraggingMovesTheContentWithThePointer) {
    ScrollScene ui(300);
    EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    ui.scroll->inertia = false;
    ui.Drag(50);
    EXPECT_NEAR(ui.ContentY(), 50.0f, 1e-3f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    ui.Drag(-20);
    EXPECT_NEAR(ui.ContentY(), 30.0f, 1e-3f);
}

TEST(ScrollRect, TheContentIsClampedToTheViewport) {
    ScrollScene ui(300);
    ui.scroll->inertia = false;
    ui.Drag(500);  // far past the bottom of the content
    EXPECT_NEAR(ui.ContentY(), 200.0f, 1e-3f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    ui.Drag(-900);  // and far past its top
    EXPECT_NEAR(ui.ContentY(), 0.0f, 1e-3f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST(ScrollRect, TheNormalizedPositionCanBeSetAndReadBack) {
    ScrollScene ui(300);
    for (float value : {0.0f, 0.25f, 0.5f, 1.0f}) {
        ui.scroll->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), value, 1e-4f);
        EXPECT_NEAR(ui.ContentY(), (1.0f - value) * 200.0f, 1e-3f);
    }
    ui.scroll->SetVerticalNormalizedPosition(3.0f);
    EXPECT_NEAR(ui.ContentY(), 0.0f, 1e-3f);
    // It works while the view is scaled to nothing (a view that is about to appear).
    ui.scroll->gameObject().transform().localScale = {0, 0, 1};
    ui.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ui.ContentY(), 200.0f, 1e-3f);
}

TEST(ScrollRect, ContentShorterThanTheViewportStaysAtTheTop) {
    ScrollScene ui(60);
    EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 0.0f);
    ui.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ui.ContentY(), 0.0f);
    ui.scroll->inertia = false;
    ui.Drag(30);
    EXPECT_NEAR(ui.ContentY(), 0.0f, 1e-3f);
}

TEST(ScrollRect, ReleasedContentCoastsSlowsDownAndStopsAtTheEnd) {
    ScrollScene ui(1000);
    ui.Drag(60, 2);  // a quick flick upwards
    const float released = ui.ContentY();
    ASSERT_GT(ui.scroll->velocity().y, 0.0f);
    ui.Frame({});
    const float v1 = ui.scroll->velocity().y;
    ui.Frame({});
    EXPECT_GT(ui.ContentY(), released);
    EXPECT_LT(ui.scroll->velocity().y, v1);
    for (int i = 0; i < 600; ++i) ui.Frame({});
    EXPECT_EQ(ui.scroll->velocity().y, 0.0f);
    EXPECT_LE(ui.ContentY(), 900.0f + 1e-3f);
    // A press stops the coasting.
    ui.scroll->SetVerticalNormalizedPosition(1.0f);
    ui.Drag(60, 2);
    ui.Press({180, 320});
    EXPECT_EQ(ui.scroll->velocity().y, 0.0f);
}

TEST(ScrollRect, ADragOverAButtonIsNoClickButATapIs) {
    ScrollScene ui(300);
    int clicks = 0;
    RectTransform& cell = ui.Element(ui.content->gameObject(), "cell", {80, 40});
    cell.SetAnchors({0.5f, 1}, {0.5f, 1});
    cell.SetAnchoredPosition({0, -50});  // canvas y 320
    cell.gameObject().AddComponent<Image>();
    cell.gameObject().AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    ui.Tap({180, 320});
    EXPECT_EQ(clicks, 1);
    ui.scroll->inertia = false;
    ui.Drag(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ui.ContentY(), 30.0f, 1e-3f);
    // The cell is now at canvas y 350; scrolled further it leaves the viewport and the mask hides it.
    ui.Drag(80);
    EXPECT_EQ(ui.events.RaycastAt(ui.Screen({180, 430})), nullptr);
}

TEST(ScrollRect, TheMouseWheelScrollsAndStopsAtTheEnds) {
    ScrollScene ui(300);
    InputSnapshot wheel = ui.Mouse({180, 320}, false, false, false);
    wheel.scrollDelta = {0, -2};  // rolled towards the user: down the list
    ui.Frame(wheel);
    EXPECT_NEAR(ui.ContentY(), 2 * ui.scroll->scrollSensitivity, 1e-3f);
    for (int i = 0; i < 10; ++i) ui.Frame(wheel);
    EXPECT_NEAR(ui.ContentY(), 200.0f, 1e-3f);
    wheel.scrollDelta = {0, 50};
    ui.Frame(wheel);
    EXPECT_NEAR(ui.ContentY(), 0.0f, 1e-3f);
    // Not over the scroll view: nothing moves.
    wheel = ui.Mouse({10, 10}, false, false, false);
    wheel.scrollDelta = {0, -2};
    ui.Frame(wheel);
    EXPECT_NEAR(ui.ContentY(), 0.0f, 1e-3f);
}

TEST(ScrollRect, ItReportsWhereItIs) {
    ScrollScene ui(300);
    std::vector<float> reported;
    ui.scroll->onValueChanged.AddListener([&reported](Vec2 p) { reported.push_back(p.y); });
    ui.scroll->SetVerticalNormalizedPosition(0.5f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.5f, 1e-4f);
    ui.Frame({});
    EXPECT_EQ(reported.size(), 1u);  // nothing moved
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

// A 20-unit row at the given distance from the content's top.
RectTransform& Row(RectTransform& content, float top) {
    RectTransform& row = CreateUIObject(content.gameObject(), "row");
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1.0f});
    row.SetSizeDelta({0, 20});
    row.SetAnchoredPosition({0, -top});
    return row;
}

TEST(ScrollRect, ScrollToShowBringsARowIntoTheMiddleAsFarAsTheContentAllows) {
    struct Case {
        float top;       // the row's distance from the content's top
        bool moves;      // whether the content had to move
        float contentY;  // where the content ends up
    };
    // A 100-unit viewport over 300 units of content: the content moves 0..200.
    for (const Case& c : {Case{10, false, 0}, Case{150, true, 110}, Case{280, true, 200}}) {
        SCOPED_TRACE(c.top);
        ScrollScene ui(300);
        RectTransform& row = Row(*ui.content, c.top);
        EXPECT_EQ(ui.scroll->ScrollToShow(row), c.moves);
        EXPECT_NEAR(ui.ContentY(), c.contentY, 1e-3f);
    }
    ScrollScene ui(300);
    RectTransform& outside = CreateUIObject(ui.scroll->gameObject(), "not in the content");
    EXPECT_FALSE(ui.scroll->ScrollToShow(outside));
}

}  // namespace
}  // namespace tp
