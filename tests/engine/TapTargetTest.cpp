/*
 * Builds small canvas scenes and checks the point at which a tap on an element would reach it, or
 * that there is no such point. A table case starts from a fresh scene holding a bare element under
 * a parent, then changes it into a button, a marked view or something that blocks the tap. The
 * result is read twice, by looking the element up in the scene and by asking for the object
 * directly, and both must agree. Expected points are in canvas units with y growing downwards,
 * while element positions are offsets with y growing upwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiTestScene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/TapTarget.hpp"

namespace tp {
namespace {

using testing::UiScene;

// The element sits 50 left of and 100 above the canvas centre (180, 320): its
// centre is (130, 220) with the origin at the top left.
constexpr Vec2 kSize{60, 40};
constexpr Vec2 kPosition{-50, 100};
constexpr Vec2 kCentre{130, 220};

// The scene owns both objects, so the pointers are good only while this struct lives. They stay
// null until BuildElement has run.
struct Built {
    UiScene ui;
    GameObject* holder = nullptr;  // a parent between the canvas and the element
    GameObject* element = nullptr;
};

// A button as the views make one: its picture takes the pointer.
Button& AddButton(GameObject& object) {
    // Without the picture a ray would find nothing to hit; the case that turns off its
    // raycastTarget gets no tap point although the button itself is enabled.
    object.AddComponent<Image>();
    return object.AddComponent<Button>();
}

// The holder is as large as the canvas, so both have the same centre and kPosition counts from the
// canvas centre: 180 - 50 = 130 and 320 - 100 = 220. It has no picture and therefore cannot cover
// anything itself.
void BuildElement(Built& b, const char* name) {
    b.holder = &b.ui.Element("Holder", {360, 640}).gameObject();
    b.element = &b.ui.Element(*b.holder, name, kSize, kPosition).gameObject();
}

TEST(TapTarget, FindsTheCentreOfAnElementThatTakesATapNow) {
    struct Case {
        const char* name;
        std::function<void(Built&)> build;
        // Empty when a tap at this moment would not reach the element.
        std::optional<Vec2> point;
    };
    const Case cases[] = {
        {"a button", [](Built& b) { AddButton(*b.element); }, kCentre},
        {"a view marked to take taps", [](Built& b) { b.element->AddComponent<TapTarget>(); }, kCentre},
        {"found by its tag",
         [](Built& b) {
             // Renamed so that the lookup of "Target" can succeed through the tag alone.
             b.element->SetName("Other");
             b.element->SetTag("Target");
             AddButton(*b.element);
         },
         kCentre},
        {"an element that takes no tap", [](Built&) {}, std::nullopt},
        {"a button whose picture lets the pointer through",
         [](Built& b) {
             AddButton(*b.element);
             b.element->GetComponent<Image>()->raycastTarget = false;
         },
         std::nullopt},
        {"a button under a panel drawn over it",
         [](Built& b) {
             AddButton(*b.element);
             // Created after the holder under the same parent, so it is drawn over the holder and
             // everything inside it.
             b.ui.Element("Panel", {360, 640}).gameObject().AddComponent<Image>();
         },
         std::nullopt},
        {"a marked view under a panel: it reads taps wherever they land",
         [](Built& b) {
             b.element->AddComponent<TapTarget>();
             b.ui.Element("Panel", {360, 640}).gameObject().AddComponent<Image>();
         },
         kCentre},
        {"a button with a label over it",
         [](Built& b) {
             AddButton(*b.element);
             // The label takes the pointer first, but it is a child of the button and the tap
             // still counts for the button. The panel above is no child, and blocks.
             b.ui.Element(*b.element, "Label", {40, 20}).gameObject().AddComponent<Image>();
         },
         kCentre},
        {"a button that is not interactable", [](Built& b) { AddButton(*b.element).interactable = false; },
         std::nullopt},
        {"a disabled button", [](Built& b) { AddButton(*b.element).SetEnabled(false); }, std::nullopt},
        {"a disabled marker", [](Built& b) { b.element->AddComponent<TapTarget>().SetEnabled(false); },
         std::nullopt},
        {"an inactive parent",
         [](Built& b) {
             AddButton(*b.element);
             b.holder->SetActive(false);
         },
         std::nullopt},
        {"under a group that is not interactable",
         [](Built& b) {
             AddButton(*b.element);
             b.holder->AddComponent<CanvasGroup>().interactable = false;
         },
         std::nullopt},
        {"under a group that lets the pointer through",
         [](Built& b) {
             b.element->AddComponent<TapTarget>();
             b.holder->AddComponent<CanvasGroup>().blocksRaycasts = false;
         },
         std::nullopt},
        {"under a fully transparent group",
         [](Built& b) {
             b.element->AddComponent<TapTarget>();
             b.holder->AddComponent<CanvasGroup>().alpha = 0.0f;
         },
         std::nullopt},
        {"off the screen",
         [](Built& b) {
             AddButton(*b.element);
             // The centre moves to x 480 and the element spans 450..510, wholly beyond the canvas
             // and window edge at 360.
             b.element->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
         },
         std::nullopt},
        {"half off the screen: the visible half",
         [](Built& b) {
             AddButton(*b.element);
             // The part left of the edge at 360 is x 330..360, whose middle is 345. The centre of
             // the full element would lie right on the edge.
             b.element->GetComponent<RectTransform>()->SetAnchoredPosition({180, 0});  // x 330..390
         },
         Vec2{345, 320}},
        {"half outside a mask: the visible half",
         [](Built& b) {
             AddButton(*b.element);
             // The narrower holder keeps its centre at 180, so its mask ends at x 230. Of the
             // element's 190..250 the part 190..230 remains, with its middle at 210.
             b.holder->GetComponent<RectTransform>()->SetSizeDelta({100, 100});  // x 130..230
             b.holder->AddComponent<RectMask>();
             b.element->GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});  // x 190..250
         },
         Vec2{210, 320}},
        {"a marked view that shows its area on a child",
         [](Built& b) {
             // The child sits 100 right of and 40 below the element's centre (130, 220), which
             // gives (230, 260). The area replaces the element's own rectangle.
             RectTransform& body = b.ui.Element(*b.element, "Body", {20, 20}, {100, -40});
             b.element->AddComponent<TapTarget>().area = &body;
         },
         Vec2{230, 260}},
        {"a marked view at scale 0 (still popping out)",
         [](Built& b) {
             b.element->AddComponent<TapTarget>();
             b.element->transform().localScale = {0, 0, 0};
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since the build steps leave panels, masks and groups behind.
        Built b;
        BuildElement(b, "Target");
        c.build(b);
        EXPECT_EQ(FindTapPoint(b.ui.scene, "Target"), c.point);
        EXPECT_EQ(TapPointOf(*b.element), c.point);
    }
}

TEST(TapTarget, TheTopmostOfSeveralIsTapped) {
    UiScene ui;
    AddButton(ui.Element("Button", kSize, {-100, 0}).gameObject());
    AddButton(ui.Element("Button", kSize, {100, 0}).gameObject());  // drawn later, on top
    // Last in drawing order but not interactable, so the search must pass over it and settle for
    // the button at x 180 + 100 = 280. The three buttons do not overlap; drawing order alone
    // decides.
    AddButton(ui.Element("Button", kSize, {0, 0}).gameObject()).interactable = false;
    EXPECT_EQ(FindTapPoint(ui.scene, "Button"), (Vec2{280, 320}));
    EXPECT_EQ(FindTapPoint(ui.scene, "Missing"), std::nullopt);
}

TEST(TapTarget, PointsInTheLetterboxBarsAreOnTheScreen) {
    UiScene ui({450, 1000});  // scale 1.25, bars of 80 units above and below the canvas
    // The centre is 360 above the canvas centre, so measured downwards it is 320 - 360 = -40. That
    // is outside the canvas but inside the upper bar, which covers -80..0, and it must still count
    // as visible.
    ui.Element("Banner", {100, 40}, {0, 360}).gameObject().AddComponent<TapTarget>();  // y 660..700
    EXPECT_EQ(FindTapPoint(ui.scene, "Banner"), (Vec2{180, -40}));
}

}  // namespace
}  // namespace tp
