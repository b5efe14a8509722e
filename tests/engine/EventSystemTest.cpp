/*
 * Drives buttons and toggles through whole scene frames of made-up mouse, touch and key input,
 * then checks what came out: click counts, tints and journals of changes. Each input step is one
 * frame, so the order of the Press, Hold and Release calls is the gesture itself. Listeners write
 * into counters or vectors owned by the test, which are read after the frames have run. The tap
 * points are worked out from the positions given to the widgets, so the two must be changed
 * together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PointerTestScene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"

namespace tp {
namespace {

using testing::PointerScene;

// Canvas centre is (180, 320); buttons are placed relative to it.
constexpr Vec2 kA{180 - 50, 320};
// The buttons are 60 wide, so A covers x from 100 to 160 and B from 200 to 260; the 40 units
// between them belong to neither.
constexpr Vec2 kB{180 + 50, 320};

// The counters are already zero when the constructor body hands out references to them. The
// listeners keep those references, so an object of this type must stay where it was built.
struct TwoButtons : PointerScene {
    TwoButtons() {
        AddButton("A", {60, 40}, {-50, 0}, clicksA);
        AddButton("B", {60, 40}, {50, 0}, clicksB);
    }
    Button& A() { return *scene.Find("A")->GetComponent<Button>(); }
    int clicksA = 0;
    int clicksB = 0;
};

TEST(EventSystem, AClickIsAReleaseOverTheButtonThatWasPressed) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, Vec2>> steps;  // p press, h hold, r release, b press+release in one frame
        int clicksA;
        int clicksB;
    };
    // What counts is where the press began and where it ended, not the way between: A, B, A with
    // the release on A is one click, while A to B gives none to either button.
    const Case cases[] = {
        {"press and release on A", {{'p', kA}, {'r', kA}}, 1, 0},
        {"press on A, release on B", {{'p', kA}, {'h', kB}, {'r', kB}}, 0, 0},
        {"press on A, leave and come back", {{'p', kA}, {'h', kB}, {'h', kA}, {'r', kA}}, 1, 0},
        {"press beside the buttons, release on A", {{'p', {10, 10}}, {'h', kA}, {'r', kA}}, 0, 0},
        {"press and release in one frame", {{'b', kA}}, 1, 0},
        {"a release without a press", {{'r', kA}}, 0, 0},
        {"two taps", {{'p', kB}, {'r', kB}, {'p', kB}, {'r', kB}}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that no press or count carries over.
        TwoButtons ui;
        for (const auto& [kind, at] : c.steps) {
            if (kind == 'p') ui.Press(at);
            if (kind == 'h') ui.Hold(at);
            if (kind == 'r') ui.Release(at);
            // Press and Release take a frame each, so a tap that fits in one frame needs its own
            // snapshot with down, held and up all set.
            if (kind == 'b') ui.Frame(ui.Mouse(at, true, true, true));
        }
        EXPECT_EQ(ui.clicksA, c.clicksA);
        EXPECT_EQ(ui.clicksB, c.clicksB);
    }
}

TEST(EventSystem, TouchesClickLikeTheMouseAndACanceledTouchDoesNot) {
    TwoButtons ui;
    ui.TouchFrame(kA, TouchPhase::Began);
    ui.TouchFrame(kA, TouchPhase::Stationary);
    ui.TouchFrame(kA, TouchPhase::Ended);
    EXPECT_EQ(ui.clicksA, 1);
    // The same point as before, but the touch ends in Canceled. Only the phase differs from the
    // touch that clicked, so the count must stay at 1.
    ui.TouchFrame(kA, TouchPhase::Began);
    ui.TouchFrame(kA, TouchPhase::Canceled);
    EXPECT_EQ(ui.clicksA, 1);
}

TEST(EventSystem, AKeyTapNeverClicksTheButtonUnderTheMouse) {
    TwoButtons ui;
    // Without the flag this snapshot is the press and release in one frame that does click, so
    // keyTap alone has to hold the click back.
    InputSnapshot tap = ui.Mouse(kA, true, true, true);
    tap.keyTap = true;
    ui.Frame(tap);
    EXPECT_EQ(ui.clicksA, 0);
    // A key tap in the middle of a real press leaves that press alone.
    ui.Press(kA);
    // The key's up bit arrives while the mouse still holds A. If it dropped the press, the Release
    // below would find nothing pressed and the count would stay 0.
    InputSnapshot key = ui.Mouse(kA, false, true, true);
    key.keyTap = true;
    ui.Frame(key);
    ui.Release(kA);
    EXPECT_EQ(ui.clicksA, 1);
}

TEST(EventSystem, ButtonsThatAreNotInteractableTakeNoClicks) {
    TwoButtons ui;
    ui.A().interactable = false;
    ui.Tap(kA);
    EXPECT_EQ(ui.clicksA, 0);
    ui.A().interactable = true;
    // A group above the button switches it off too.
    auto& group = ui.canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    ui.Tap(kA);
    EXPECT_EQ(ui.clicksA, 0);
    // The last tap has to get through: the zeros above would also hold if the group had broken the
    // button for good.
    group.interactable = true;
    ui.Tap(kA);
    EXPECT_EQ(ui.clicksA, 1);
    // An inactive button is not there at all.
    ui.A().gameObject().SetActive(false);
    ui.Tap(kA);
    EXPECT_EQ(ui.clicksA, 1);
}

TEST(EventSystem, TheTopmostTargetTakesThePress) {
    PointerScene ui;
    int below = 0;
    int above = 0;
    ui.AddButton("below", {100, 100}, {}, below);
    Button& top = ui.AddButton("above", {40, 40}, {}, above);  // drawn later: on top
    const Vec2 centre{180, 320};
    ui.Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // The small button ends 20 from the centre and the big one 50, so a tap at 45 meets only the
    // big one.
    ui.Tap({180 + 45, 320});  // only the big one is there
    EXPECT_EQ(below, 1);

    // A graphic that is no raycast target lets the pointer through.
    top.gameObject().GetComponent<Image>()->raycastTarget = false;
    ui.Tap(centre);
    EXPECT_EQ(below, 2);
    // Put back first, so that the group is the one reason for the next tap to pass through.
    top.gameObject().GetComponent<Image>()->raycastTarget = true;
    // So does a group that does not block raycasts.
    top.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    ui.Tap(centre);
    EXPECT_EQ(below, 3);
    // Still the one click from the first tap; both later taps at the centre went to the button
    // below.
    EXPECT_EQ(above, 1);
}

TEST(EventSystem, AViewScaledToNothingTakesNoPress) {
    PointerScene ui;
    int clicks = 0;
    Button& button = ui.AddButton("button", {100, 40}, {}, clicks);
    // With a scale of 0 every point of the button falls on its pivot, so the tap goes to the one
    // place where a hit could still be found.
    button.transform().localScale = {0, 0, 1};  // a view about to appear
    ui.Tap({180, 320});                         // exactly on its pivot
    EXPECT_EQ(clicks, 0);
}

TEST(EventSystem, APressOnALabelReachesTheButtonAboveIt) {
    PointerScene ui;
    int clicks = 0;
    Button& button = ui.AddButton("button", {100, 40}, {}, clicks);
    RectTransform& label = ui.Element(button.gameObject(), "label", {80, 30});
    label.gameObject().AddComponent<Text>().text = "OK";
    ui.Press({180, 320});
    // Read while the button is still held. The raw press is the object that was hit, the label;
    // the other is its parent, which took the press and gets the click.
    EXPECT_EQ(ui.events.pointer().rawPointerPress.Get(), &label.gameObject());
    EXPECT_EQ(ui.events.pointer().pointerPress.Get(), &button.gameObject());
    ui.Release({180, 320});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, AMaskHidesTheButtonsOutsideIt) {
    PointerScene ui;
    RectTransform& window = ui.Element("window", {100, 100});
    window.gameObject().AddComponent<RectMask>();
    int inside = 0;
    int outside = 0;
    ui.AddButton(window.gameObject(), "inside", {40, 40}, {}, inside);
    // This button is centred at y 420 and starts at 400, while the window ends at 370, so the mask
    // cuts off all of it.
    ui.AddButton(window.gameObject(), "outside", {40, 40}, {0, 100}, outside);
    ui.Tap({180, 320});
    ui.Tap({180, 420});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
}

TEST(EventSystem, ClicksComeBeforeTheGamesStepsOfTheSameFrame) {
    // Writes its order into the journal at each Update, so the journal shows the sequence of steps
    // within a frame.
    struct Step : Component {
        Step(std::vector<std::string>& journal, int order) : journal(journal), order(order) {}
        int UpdateOrder() const override { return order; }
        void Update(float) override { journal.push_back("update " + std::to_string(order)); }
        std::vector<std::string>& journal;
        int order;
    };
    TwoButtons ui;
    std::vector<std::string> journal;
    ui.scene.CreateObject("dispatch").AddComponent<Step>(journal, -1000);
    ui.scene.CreateObject("other").AddComponent<Step>(journal, 0);
    ui.A().onClick.AddListener([&journal] { journal.push_back("click"); });
    // One empty frame runs before the journal is cleared, so that it holds just the press frame
    // and the release frame.
    ui.Frame({});
    journal.clear();
    ui.Press(kA);
    ui.Release(kA);
    // The first two entries are the press frame and the last three the release frame. The click
    // comes ahead even of the step with order -1000.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"update -1000", "update 0", "click", "update -1000", "update 0"}));
}

TEST(EventSystem, APressedButtonIsTintedAndADisabledOneGreyed) {
    TwoButtons ui;
    Image& image = *ui.A().gameObject().GetComponent<Image>();
    EXPECT_EQ(image.tint(), Color::White());
    ui.Press(kA);
    EXPECT_EQ(image.tint(), ui.A().pressedColor);
    ui.Release(kA);
    EXPECT_EQ(image.tint(), Color::White());
    ui.A().interactable = false;
    // Setting the flag is followed by a frame, so that the tint can catch up before it is read.
    ui.Frame({});
    EXPECT_EQ(image.tint(), ui.A().disabledColor);
    // The button is still not interactable here, but without a transition the tint goes back to
    // white.
    ui.A().transition = Selectable::Transition::None;
    ui.Frame({});
    EXPECT_EQ(image.tint(), Color::White());
    EXPECT_EQ(image.color, Color::White());  // the game's own colour is never touched
}

// Three toggles in a row, each with a check mark as its graphic. Every change is noted as the
// toggle's index with + for on and - for off, such as "0+". The listeners capture this, so the row
// must not be moved.
struct ToggleRow : PointerScene {
    ToggleRow() {
        // The group is only created here. A test that wants the toggles in it calls SetGroup on
        // each.
        group = &canvas.gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            RectTransform& rt = Element("toggle" + std::to_string(i), {40, 40}, {-60.0f + 60.0f * i, 0});
            rt.gameObject().AddComponent<Image>();
            Toggle& t = rt.gameObject().AddComponent<Toggle>();
            RectTransform& check = Element(rt.gameObject(), "check", {20, 20});
            t.graphic = &check.gameObject().AddComponent<Image>();
            t.onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
    }
    // The constructor places toggle i at -60 + 60 * i from the centre at 180, so toggle 2 is at
    // 240. Both formulas must stay in step.
    Vec2 At(int i) const { return {120.0f + 60.0f * i, 320}; }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST(Toggle, AClickFlipsItAndTheCheckMarkFollows) {
    ToggleRow ui;
    ui.Tap(ui.At(0));
    EXPECT_TRUE(ui.toggles[0]->isOn());
    EXPECT_TRUE(ui.toggles[0]->graphic->enabled());
    ui.Tap(ui.At(0));
    EXPECT_FALSE(ui.toggles[0]->isOn());
    EXPECT_FALSE(ui.toggles[0]->graphic->enabled());
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"0+", "0-"}));
    // The state changes but no listener runs, so the journal keeps its two entries.
    ui.toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(ui.toggles[0]->isOn());
    EXPECT_EQ(ui.changes.size(), 2u);
}

TEST(Toggle, InAGroupOnlyOneIsOn) {
    ToggleRow ui;
    for (Toggle* t : ui.toggles) t->SetGroup(ui.group);
    ui.Tap(ui.At(0));
    ui.Tap(ui.At(2));
    EXPECT_FALSE(ui.toggles[0]->isOn());
    EXPECT_TRUE(ui.toggles[2]->isOn());
    // The toggle that gives way reports its change before the new one reports that it is on.
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    // The one that is on stays on when clicked, unless the group allows none.
    ui.Tap(ui.At(2));
    EXPECT_TRUE(ui.toggles[2]->isOn());
    // The same click that had no effect a moment ago now switches the toggle off.
    ui.group->allowSwitchOff = true;
    ui.Tap(ui.At(2));
    EXPECT_FALSE(ui.group->AnyTogglesOn());
    // A toggle destroyed leaves the group working.
    ui.scene.DestroyImmediate(ui.toggles[1]->gameObject());
    ui.toggles[0]->SetIsOn(true);
    EXPECT_EQ(ui.group->ActiveToggles(), (std::vector<Toggle*>{ui.toggles[0]}));
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

// The back key presses the last drawn marked button that takes taps, and nothing else.
TEST(EventSystem, TheBackKeyPressesTheTopmostBackButtonThatTakesTaps) {
    testing::PointerScene ui;
    int under = 0, over = 0, unmarked = 0;
    GameObject& lower = ui.Element("Lower", {300, 300}).gameObject();
    ui.AddButton(lower, "BackUnder", {60, 40}, {0, -100}, under).answersBackKey = true;
    // Made after Lower and so drawn over it, which puts its back button ahead of the lower one.
    GameObject& upper = ui.Element("Upper", {300, 300}).gameObject();
    Button& top = ui.AddButton(upper, "BackOver", {60, 40}, {0, 100}, over);
    top.answersBackKey = true;
    ui.AddButton(upper, "Plain", {60, 40}, {0, 0}, unmarked);  // drawn last, but not a back button
    InputSnapshot escape;
    escape.escapePressed = true;

    ui.Frame(escape);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(unmarked, 0);

    struct Case {
        const char* name;
        std::function<void()> set, undo;
    };
    // Sits on the panel and not on the button, so the cases that use it show that a parent's group
    // counts too.
    auto& group = upper.AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"not interactable", [&] { top.interactable = false; }, [&] { top.interactable = true; }},
        {"inactive", [&] { top.gameObject().SetActive(false); }, [&] { top.gameObject().SetActive(true); }},
        {"under a group that lets the pointer through", [&] { group.blocksRaycasts = false; },
         [&] { group.blocksRaycasts = true; }},
        {"under an invisible group", [&] { group.alpha = 0.0f; }, [&] { group.alpha = 1.0f; }},
    };
    // Each case changes one thing and undoes it afterwards, so a failure has a single cause and
    // the next case starts from a working scene.
    for (const Case& c : cases) {
        over = under = 0;
        c.set();
        ui.Frame(escape);
        EXPECT_EQ(over, 0) << c.name;
        EXPECT_EQ(under, 1) << c.name;  // the one below answers instead
        c.undo();
    }

    lower.SetActive(false);
    upper.SetActive(false);
    over = under = 0;
    ui.Frame(escape);  // no back button anywhere: nothing
    // Counts never go down, so a sum of zero means that each is zero. unmarked was not reset on
    // the way, so this covers the whole test.
    EXPECT_EQ(over + under + unmarked, 0);
}

}  // namespace
}  // namespace tp
