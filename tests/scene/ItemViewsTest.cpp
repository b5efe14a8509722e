/*
 * Drives the item list, the detail card, the title and a few single buttons through a running
 * scene: input is set, frames are run, and the views, sounds and drawn texts are read back. The
 * list tests share a fixture that holds one running scene and turns canvas points into taps and
 * drags; the rest start scenes of their own. Taps go to points worked out from the layout, so a
 * layout change must be matched here. Time has to run between showing a view and using it, because
 * the list takes no taps while it moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constants.hpp"
#include "game/core/Enums.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/PanelItemDetailCR.hpp"
#include "game/views/ScrollViewController.hpp"

namespace {

using scene_test::SceneRun;

// Canvas points (360 x 640, y down) of the list as the template lays it out: the
// viewport's top left is at (14, 478), cells are 72 units with 6 between them.
tp::Vec2 CellCentre(int index) {
    // Cells fill a row of four before the next begins: index 5 is column 1, row 1, at (128, 595).
    // 36 is half a cell, 78 a cell and its gap. The points hold only while the list is scrolled to
    // its top.
    const int column = index % 4;
    const int row = index / 4;
    return {14.0f + 36.0f + 78.0f * static_cast<float>(column),
            481.0f + 36.0f + 78.0f * static_cast<float>(row)};
}

class ItemList : public ::testing::Test {
protected:
    // A fresh fixture is built for every test, so counts, scroll position and open views do not
    // carry over from one to the next.
    void SetUp() override {
        run.Start();
        run.Run(0.5f);
    }
    // The pointer in canvas units; the input is in screen pixels with y up.
    void PointerAt(tp::Vec2 canvas) { run.input.mousePosition = {canvas.x, 640.0f - canvas.y}; }
    // Press and release go into separate frames, so the interface sees a button go down and then
    // come up over the same point.
    void TapAt(tp::Vec2 canvas) {
        PointerAt(canvas);
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
    }
    // Moves the held pointer in equal steps, one a frame, then releases it in a further frame
    // without moving. A positive dy goes down the canvas; 78 in 6 steps is 13 units a frame.
    void Drag(tp::Vec2 from, float dy, int steps = 6) {
        PointerAt(from);
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        for (int i = 1; i <= steps; ++i) {
            PointerAt({from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            run.input.mouseHeld = true;
            run.Frame();
        }
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
    }
    // Init comes after ShowUI and before the next frame, so the list never runs a frame of this
    // showing in the wrong mode. The list belongs to the UI; callers only borrow it.
    ScrollViewController& ShowList(bool waterOnly) {
        auto* list = dynamic_cast<ScrollViewController*>(run.UI().ShowUI(UIType::ScrollView));
        EXPECT_NE(list, nullptr);
        list->Init(waterOnly);
        return *list;
    }
    tp::ScrollRect& Scroll(ScrollViewController& list) {
        return *list.gameObject().GetComponentInChildren<tp::ScrollRect>();
    }
    // Zero is the top of the track and the values fall as the thumb goes down, to -100 at the end
    // of the list.
    float ThumbY(ScrollViewController& list) {
        return list.gameObject()
            .FindChild("ScrollThumb")
            ->GetComponent<tp::RectTransform>()
            ->anchoredPosition()
            .y;
    }
    // Null while the card is not showing, which is how the tests tell that a tap or a drag opened
    // nothing.
    PanelItemDetailCR* Detail() { return run.Shown<PanelItemDetailCR>(UIType::ItemDetail); }
    // Names come in cell order, so a result can be compared with a whole list; an empty one means
    // the list takes no taps at all.
    std::vector<std::string> Tappable(const ScrollViewController& list) {
        std::vector<std::string> names;
        for (const ScrollViewController::Cell& cell : list.Cells())
            if (cell.button->IsInteractable()) names.push_back(cell.button->gameObject().name());
        return names;
    }

    SceneRun run;
};

TEST_F(ItemList, HoldsTheTwentyEightItemsInOrderWithTheWaterTagged) {
    ScrollViewController& list = ShowList(false);
    run.Run(0.6f);
    ASSERT_EQ(list.Cells().size(), 28u);
    // The index serves as both cell position and ItemType value, so this also ties the order of
    // the cells to the order of the enum.
    for (int i = 0; i < 28; ++i) {
        const tp::GameObject& cell = list.Cells()[i].button->gameObject();
        EXPECT_EQ(cell.name(), EnumName(static_cast<ItemType>(i)));
        EXPECT_EQ(cell.tag(), i == 0 ? "Button_Water" : "") << i;
        EXPECT_EQ(list.Cells()[i].picture->sprite, Constants::GetItemFileName(static_cast<ItemType>(i)));
    }
    // A path written out in full, so that one picture is checked without going through
    // GetItemFileName.
    EXPECT_EQ(list.Cells()[4].picture->sprite, "Images/Items/Cake");
    // The picture is sized to its own picture, then shown inside the cell.
    EXPECT_EQ(list.Cells()[0].picture->rectTransform()->sizeDelta(), (tp::Vec2{128.0f, 128.0f}));
    // Built once: showing the list again does not add cells.
    run.UI().HideUI(UIType::ScrollView);
    // Lets the list finish going away, so that the next ShowList is a real second showing.
    run.Run(0.6f);
    ShowList(false);
    run.Run(0.6f);
    EXPECT_EQ(list.Cells().size(), 28u);
    // Counted on the scene objects too: a second set of cells under the content would show here
    // even if Cells() still held 28.
    EXPECT_EQ(list._content->gameObject().children().size(), 28u);
}

TEST_F(ItemList, TakesTapsOnlyWhileItStandsStillAndOnlyTheWaterInWaterOnlyMode) {
    ScrollViewController& list = ShowList(true);
    run.Frame();
    EXPECT_TRUE(Tappable(list).empty()) << "still rising into place";
    run.Run(0.6f);
    EXPECT_EQ(Tappable(list), std::vector<std::string>{"I_Water"});
    // The shut cells are dimmed, the water is not.
    EXPECT_EQ(list.Cells()[0].picture->color, tp::Color::White());
    // Only a clear dimming is asked for, not an exact shade.
    EXPECT_LT(list.Cells()[4].picture->color.r, 0.5f);

    TapAt(CellCentre(4));  // the cake does nothing
    run.Run(0.3f);
    EXPECT_EQ(Detail(), nullptr);
    TapAt(CellCentre(0));
    run.Run(0.3f);
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->NowItemType(), ItemType::I_Water);
    EXPECT_EQ(Detail()->TextPrice->text, "0");

    // The mode is switched on a list already in place, and no frame is run before the checks:
    // buttons and colours must change within the call.
    list.set_EnableWatarOnly(false);
    EXPECT_EQ(Tappable(list).size(), 28u);
    EXPECT_EQ(list.Cells()[4].picture->color, tp::Color::White());
    TapAt(CellCentre(4));
    // The card is still open from the water, so this tap changes its item, and the two frames of
    // the tap are enough.
    EXPECT_EQ(Detail()->NowItemType(), ItemType::I_Cake);
    run.UI().HideUI(UIType::ScrollView);
    run.Frame();
    EXPECT_TRUE(Tappable(list).empty()) << "going away";
}

TEST_F(ItemList, TheDetailShowsTheItemAndHowOftenItWasSentInThisLoop) {
    DataManager& data = *run.session->Objects().data;
    data.IncreaseItemCount(ItemType::I_Cake);
    data.IncreaseItemCount(ItemType::I_Cake);
    ScrollViewController& list = ShowList(false);
    run.Run(0.6f);
    // Calls the handler directly, so this test depends on neither the cell positions nor the tap
    // rules.
    list.itemClicked(ToInt(ItemType::I_Cake));
    run.Run(0.3f);
    PanelItemDetailCR* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->TextName->text, "Cake");
    EXPECT_FALSE(detail->TextDetail->text.empty());
    EXPECT_EQ(detail->TextPrice->text, "3000");
    EXPECT_EQ(detail->TextSendCount->text, "2");
    EXPECT_EQ(detail->ImageItem->sprite, "Images/Items/Cake");
    EXPECT_TRUE(run.Drawn("Times Sent"));
    EXPECT_TRUE(run.Drawn("Price"));

    data.ResetDataForNextTime();  // a new loop
    // The open card is filled again by the click, and the count is then read through the same
    // pointer.
    list.itemClicked(ToInt(ItemType::I_Cake));
    EXPECT_EQ(detail->TextSendCount->text, "0");

    // Back: the view goes away.
    // The card's top left is at (20, 70); the back button at (22, 392) on it.
    TapAt({20.0f + 22.0f + 60.0f, 70.0f + 392.0f + 26.0f});
    run.Run(0.5f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::ItemDetail));
}

TEST_F(ItemList, DragAndWheelScrollTheListAndTheThumbFollows) {
    ScrollViewController& list = ShowList(false);
    run.Run(0.6f);
    tp::ScrollRect& scroll = Scroll(list);
    // The position runs from 1 at the top of the list to 0 at its end.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(ThumbY(list), 0.0f);

    // Rolled towards the player over a cell: down the list, to its end.
    PointerAt(CellCentre(1));
    run.input.scrollDelta = {0.0f, -20.0f};
    run.Frame();
    run.Frame();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(ThumbY(list), -100.0f);  // at the bottom of its 140-unit track

    // Dragged down by a row: back towards the top, with the thumb in between. The
    // drag began on a cell, which is not tapped by it.
    Drag(CellCentre(1), 78.0f);
    run.Run(1.0f);
    // Read once after a second of rest, then used both for the bounds and for the thumb, so the
    // two are compared at the same moment.
    const float position = scroll.verticalNormalizedPosition();
    EXPECT_GT(position, 0.1f);
    EXPECT_LT(position, 1.0f);
    // The thumb travels 100 units in all: at position 0.25 it would stand at -75.
    EXPECT_NEAR(ThumbY(list), -(1.0f - position) * 100.0f, 0.01f);
    EXPECT_LT(ThumbY(list), 0.0f);
    EXPECT_GT(ThumbY(list), -100.0f);
    EXPECT_EQ(Detail(), nullptr);
}

TEST(Views, TheTitleHoldsThenHidesItselfAndRunsItsCallback) {
    SceneRun run;
    run.Start();
    run.Run(0.5f);
    UIBase* title = run.UI().ShowUI(UIType::Title);
    ASSERT_NE(title, nullptr);
    int finished = 0;
    // A counter and not a flag, so that a second call of the action would be noticed.
    title->set_FinishedAction([&finished] { ++finished; });
    run.Run(2.0f);
    EXPECT_TRUE(title->Show()) << "long enough to read";
    EXPECT_TRUE(run.Drawn("Time Parcel"));
    run.Run(2.0f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::Title));
    EXPECT_EQ(finished, 1);
}

TEST(Views, TheObjectsScriptsTapAreNamed) {
    SceneRun run;
    run.Start();
    run.Run(0.5f);
    for (UIType type : {UIType::ScrollView, UIType::ItemDetail, UIType::Title, UIType::ButtonSkip,
                        UIType::MenuOpen, UIType::ButtonReward, UIType::TextTransport, UIType::TextError})
        ASSERT_NE(run.UI().ShowUI(type), nullptr) << EnumName(type);
    run.Run(0.5f);
    tp::Scene& scene = run.session->Scene();
    for (const char* name : {"ButtonSend", "ButtonDetailBack", "ButtonRandomTalk", "ButtonMenuOpen",
                             "ButtonReward", "ButtonSkip", "Title", "I_Water", "I_Cake", "I_Zippo"}) {
        tp::GameObject* object = scene.Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Compared as a string, since two character pointers would compare by address. The title
        // is only looked up; the other names must also carry a button.
        if (std::string(name) != "Title") {
            EXPECT_NE(object->GetComponent<tp::Button>(), nullptr) << name;
        }
    }
    ASSERT_EQ(scene.Find("I_Water")->tag(), "Button_Water");
}

// Each button taken by a real tap: its sound, what it does, and its view going away where it should.
TEST(Views, TheButtonsSoundAndAct) {
    struct Case {
        UIType view;
        tp::Vec2 at;  // canvas units
        const char* sound;
        const char* log;  // a line the tap writes, or empty
        bool hides;
    };
    const Case cases[] = {
        {UIType::MenuOpen, {36.0f, 132.0f}, "Sounds/Button", "", false},
        {UIType::ButtonReward, {42.0f, 198.0f}, "Sounds/Button", "", true},
        // The card's top left is at (20, 70); back at (22, 392) on it.
        {UIType::ItemDetail, {102.0f, 488.0f}, "Sounds/Text", "", true},
    };
    // Each case has a scene of its own, so an opened or hidden view does not affect the next.
    for (const Case& c : cases) {
        SceneRun run;
        run.Start();
        run.Run(0.5f);
        // Clears the screen first, so that no view from the start lies over the one being tapped.
        run.UI().HideAllUI();
        ASSERT_NE(run.UI().ShowUI(c.view), nullptr);
        run.Run(0.6f);
        // Sounds made while the view came up are dropped; the count of 1 below belongs to the tap
        // alone.
        run.mixer.ClearEvents();
        tp::LogCapture log;
        run.input.mousePosition = {c.at.x, 640.0f - c.at.y};
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
        run.Run(0.5f);
        const std::string name(EnumName(c.view));
        EXPECT_EQ(run.mixer.CountPlays(c.sound), 1) << name;
        if (*c.log != '\0') {
            EXPECT_TRUE(log.Contains(c.log)) << name;
        }
        EXPECT_EQ(run.UI().IsExistActive(c.view), !c.hides) << name;
    }
}

}  // namespace
