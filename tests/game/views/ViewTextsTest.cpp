/*
 * Checks the texts and colours that the small views write, and the timing of the typewriter.
 * ShowView registers a template for one view class, lets the test hang text fields on it and shows
 * it through the manager, so the views run with a real animator. The typewriter tests need no
 * manager: they use a bare scene with frames of 1/64 s and compare the visible part of the string
 * with the elapsed time.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewsFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/ResultTextCR.hpp"
#include "game/views/SimpleTextTypeWriter.hpp"
#include "game/views/TextTimePassedCR.hpp"

namespace {

using views_test::ViewScene;

tp::Text& AddField(tp::GameObject& parent, const char* name) {
    return tp::CreateUIObject(parent, name).gameObject().AddComponent<tp::Text>();
}

// A view of class T, shown by the manager, with `fields` text fields made for it.
template <class T>
T* ShowView(ViewScene& game, UIType type, std::function<void(T&)> fields, float appear = 0.2f) {
    // The template is kept by the manager after this function has returned, so it captures by
    // copy; a reference to fields or appear would dangle.
    game.ui->Prefabs.push_back({type, [=](tp::GameObject& parent) -> UIBase& {
                                    tp::RectTransform& rt = tp::CreateUIObject(parent, "View");
                                    T& view = rt.gameObject().AddComponent<T>();
                                    view.UIType = type;
                                    fields(view);
                                    tp::ViewAnimationDef def;
                                    def.appearSeconds = appear;
                                    tp::CreateViewAnimator(rt.gameObject(), def);
                                    return view;
                                }});
    game.ui->Initialize();
    // Null when nothing was shown or when the view is not a T, so callers assert on it first.
    return dynamic_cast<T*>(game.ui->ShowUI(type));
}

TEST(ResultText, ShowsTheNumbersOfASendAndHidesItselfAfterAppearing) {
    ViewScene game;
    auto* view = ShowView<ResultTextCR>(game, UIType::ResultText, [](ResultTextCR& v) {
        tp::GameObject& o = v.gameObject();
        v.TextHP = &AddField(o, "HP");
        v.TextEXP = &AddField(o, "EXP");
        v.TextPrice = &AddField(o, "Price");
        v.TextEarn = &AddField(o, "Earn");
        v.TextEN = &AddField(o, "EN");
        v.TextPoint = &AddField(o, "Point");
    });
    ASSERT_NE(view, nullptr);
    // Water: HP 500, EXP 390, price 0, earnings 500, one point.
    view->set_HP(500);
    view->set_EXP(390);
    view->set_Price(0);
    view->set_Earn(500);
    view->set_Point(1);
    view->set_EN(1000);
    EXPECT_EQ(view->TextHP->text, "HP +500");
    EXPECT_EQ(view->TextEXP->text, "EXP +390");
    EXPECT_EQ(view->TextPrice->text, "Money -0");
    EXPECT_EQ(view->TextEarn->text, "Money +500");
    EXPECT_EQ(view->TextPoint->text, "Point +1");
    EXPECT_EQ(view->TextEN->text, "EN -1");  // whatever the value

    game.Run(0.25f);  // the appear clip ends: it hides itself
    EXPECT_FALSE(view->Show());
    // More than the disappear clip needs; just after it the object is inactive.
    game.Run(0.3f);
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(TextTimePassed, WritesFourLinesWithTheWholeSeconds) {
    ViewScene game;
    auto* view = ShowView<TextTimePassedCR>(game, UIType::TextTimePassed, [](TextTimePassedCR& v) {
        v.TextMain = &AddField(v.gameObject(), "Main");
    });
    ASSERT_NE(view, nullptr);
    // The fraction is cut, not rounded: 300.9 becomes 300.
    view->Init(300.9, 10, 165);
    EXPECT_EQ(view->TextMain->text, "- From Last Meeting -\n300sec\nHP -10\nEN +165");
    // A large double must still be written as plain digits, without an exponent.
    view->Init(864000.0, 28800, 475200);
    EXPECT_EQ(view->TextMain->text, "- From Last Meeting -\n864000sec\nHP -28800\nEN +475200");
    game.Run(0.25f);
    EXPECT_FALSE(view->Show());
}

TEST(MainGuages, LoopsShowOnlyAboveZeroAndTheCirclesTakeTheirColour) {
    ViewScene game;
    auto* view = ShowView<MainGuagesCR>(game, UIType::MainGuages, [](MainGuagesCR& v) {
        v.TextLoops = &AddField(v.gameObject(), "Loops");
        v.GuageEN = &v.gameObject().AddComponent<GuageBController>();
        // Five circles, so that the colour checks below can look at both the last one (4) and the
        // first one (0).
        for (int i = 0; i < 5; ++i)
            v.GuageEN->_ImageGuages.push_back(
                &tp::CreateUIObject(v.gameObject(), "Circle").gameObject().AddComponent<tp::Image>());
    });
    ASSERT_NE(view, nullptr);
    // The template's own controller has no Loops/Endless/ENRed: writing them only warns.
    view->set_Loops(0);
    EXPECT_FALSE(view->TextLoops->gameObject().activeSelf());
    view->set_Loops(3);
    EXPECT_TRUE(view->TextLoops->gameObject().activeSelf());
    EXPECT_EQ(view->TextLoops->text, "Loops:3");
    view->set_ENRed(true);
    EXPECT_EQ(view->GuageEN->_ImageGuages[4]->color, (tp::Color{1, 0, 0, 1}));
    view->set_ENRed(false);
    EXPECT_EQ(view->GuageEN->_ImageGuages[0]->color, (tp::Color{0, 0, 1, 1}));
}

class TypeWriter : public ::testing::Test {
protected:
    void SetUp() override {
        tp::GameObject& object = scene.CreateObject("Typer");
        field = &object.AddComponent<tp::Text>();
        writer = &object.AddComponent<SimpleTextTypeWriter>();
        writer->_TextMain = field;
        // A frame of zero length runs the new components once while the game clock stays at zero.
        scene.RunFrame(0.0f);
    }
    // Frames of 1/64 s, so that game time adds up exactly.
    void Run(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.109375 s is exactly 7 frames, 0.2 s
        // is 12.8 and becomes 13.
        for (int i = 0; i < static_cast<int>(seconds * 64.0f + 0.5f); ++i) scene.RunFrame(1.0f / 64.0f);
    }
    tp::Scene scene;
    tp::Text* field = nullptr;
    SimpleTextTypeWriter* writer = nullptr;
};

TEST_F(TypeWriter, TwentyCharactersAtAFiftiethOfASecondTakeOneSecond) {
    writer->TargetString = "abcdefghijklmnopqrst";
    writer->StartDrawing();
    // Each character takes 0.05 s, so 32 frames (0.5 s) show exactly ten. The value lies right on
    // a boundary, where an inexact clock could show nine.
    Run(0.5f);
    EXPECT_EQ(field->text, "abcdefghij");
    EXPECT_FALSE(writer->IsCompleteDisplayText());
    Run(0.5f);
    EXPECT_EQ(field->text, "abcdefghijklmnopqrst");
    EXPECT_FALSE(writer->IsCompleteDisplayText());  // complete only after the whole second
    Run(1.0f / 64.0f);
    EXPECT_TRUE(writer->IsCompleteDisplayText());
}

TEST_F(TypeWriter, ForcingTheEndShowsTheWholeTextOnTheNextFrame) {
    writer->TargetString = "abcdefghijklmnopqrst";
    writer->StartDrawing();
    // Eight frames, enough for two characters, so the end is forced in the middle of the text.
    Run(0.125f);
    writer->ForceFinishWriting();
    Run(1.0f / 64.0f);
    EXPECT_EQ(field->text, "abcdefghijklmnopqrst");
}

TEST_F(TypeWriter, TheSameTextDoesNotStartOverAndHideClearsIt) {
    writer->TargetString = "abcdefghijklmnopqrst";
    writer->StartDrawing();
    Run(0.5f);
    writer->StartDrawing();
    // 36 frames since the first start are 0.5625 s, or 11 characters; a restart would show just
    // one.
    Run(0.0625f);
    EXPECT_EQ(field->text, "abcdefghijk");  // still on the first start's clock
    writer->Hide();
    EXPECT_EQ(field->text, "");
    // Frames after Hide must not bring the old text back.
    Run(0.5f);
    EXPECT_EQ(field->text, "");
    writer->StartDrawing();  // after Hide the same text types again
    // Seven frames from the new start: 0.109375 / 0.05 is 2.19, so two characters.
    Run(0.109375f);
    EXPECT_EQ(field->text, "ab");
}

TEST_F(TypeWriter, CountsCharactersNotBytes) {
    writer->TargetString = "こんにちは";
    writer->StartDrawing();
    // Two characters are due here, which are six bytes in UTF-8; cutting by bytes would stop
    // inside the first one.
    Run(0.109375f);
    EXPECT_EQ(field->text, "こん");
    Run(0.2f);
    EXPECT_EQ(field->text, "こんにちは");
}

}  // namespace
