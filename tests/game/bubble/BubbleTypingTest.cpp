/*
 * Drives a real bubble through the runner and checks how a page is typed, completed, turned and
 * closed. Each test builds a talk, hands it to the runner's Talk, takes the bubble from the runner
 * and then advances the scene in frames of 1/64 s, with taps as the input. A tap during typing
 * completes the page, and a tap on a complete page turns it or closes the bubble. Expected times
 * are therefore counted in frames, and a Tap itself uses up one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/Log.hpp"
#include "game/bubble/BubbleScene.hpp"

namespace bubble_test {
namespace {

using FS = FukidashiShapeType;

struct Step {
    std::string text;
    long frame;  // frames since the page started
};

// Starts a one-page talk and records every change of the shown text, frame by frame.
std::vector<Step> Record(BubbleScene& s, const std::string& page, FS shape, float textWidth, int* sounds) {
    s.runner->Talk(MakeTalk("T", {{page, shape}}));
    FukidashiCR* bubble = s.Bubble();
    // The first letter is typed as the talk starts; the break is decided at the second word.
    if (textWidth > 0.0f) bubble->_TextFukidashi->rectTransform()->SetSizeDelta({textWidth, 300.0f});
    // The text already typed when the talk starts is stored as frame 0, so steps.back() is valid
    // in the loop below.
    std::vector<Step> steps{{bubble->_TextFukidashi->text, 0}};
    // 64 frames are one second. The longest case is done at frame 12, so the rest of the loop
    // would catch a letter typed too late or twice.
    for (long frame = 1; frame <= 64; ++frame) {
        s.Frame();
        if (bubble->_TextFukidashi->text != steps.back().text)
            steps.push_back({bubble->_TextFukidashi->text, frame});
    }
    *sounds = s.mixer.CountPlays("Sounds/Text");
    return steps;
}

// 0.05 s after a letter is four frames of 1/64 s; a space has no wait of its own.
TEST(BubbleTyping, TypesLetterByLetterAndBreaksBeforeAWordThatWouldReachTheEdge) {
    struct Case {
        const char* name;
        float width;
        FS shape;
        std::vector<Step> steps;
        int sounds;
    };
    // A width of 0 keeps the bubble's own width. Three frames are 0.047 s, short of the 0.05 s
    // wait, so each letter comes on the fourth. The space arrives in the same frame as C, which is
    // why "AB" at 4 is followed by "AB C" at 8. In the narrow case the break goes in after the
    // space, and the space stays. Four letters give four sounds, the space none; the MokuMoku
    // shape types silently.
    const std::vector<Case> cases = {
        {"wide", 0.0f, FS::Normal, {{"A", 0}, {"AB", 4}, {"AB C", 8}, {"AB CD", 12}}, 4},
        {"narrow", 20.0f, FS::Normal, {{"A", 0}, {"AB", 4}, {"AB \nC", 8}, {"AB \nCD", 12}}, 4},
        {"thought", 0.0f, FS::MokuMoku, {{"A", 0}, {"AB", 4}, {"AB C", 8}, {"AB CD", 12}}, 0},
    };
    for (const Case& c : cases) {
        BubbleScene s;
        int sounds = 0;
        const std::vector<Step> steps = Record(s, "AB CD", c.shape, c.width, &sounds);
        ASSERT_EQ(steps.size(), c.steps.size()) << c.name;
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].text, c.steps[i].text) << c.name << " " << i;
            EXPECT_EQ(steps[i].frame, c.steps[i].frame) << c.name << " " << i;
        }
        EXPECT_EQ(sounds, c.sounds) << c.name;
        EXPECT_FALSE(s.Bubble()->IsAnimating) << c.name;
    }
}

// At frame 8 the inserted break makes the shown text five characters long, as many as the page "AB
// CD" has, although D is not typed yet. The bubble reports the page complete from then on, so the
// tap turns the page instead of completing it.
TEST(BubbleTyping, ANarrowPageCountsAsCompleteOnceTheLastWordHasBegun) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", {{"AB CD"}, {"EF"}}));
    FukidashiCR* bubble = s.Bubble();
    bubble->_TextFukidashi->rectTransform()->SetSizeDelta({20.0f, 300.0f});
    s.Frames(8);
    ASSERT_EQ(bubble->_TextFukidashi->text, "AB \nC");
    EXPECT_TRUE(bubble->IsCompleteDisplayText());
    // A tap now turns the page, and the run still owing "D" never writes into the next one.
    s.Tap();
    // "EF" needs only a few frames; the others give the old run time to add its D if it were still
    // going.
    s.Frames(30);
    EXPECT_EQ(bubble->_TextFukidashi->text, "EF");
}

TEST(BubbleTyping, ATapCompletesThePageAndTheNextTapTurnsIt) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", {{"Hello there"}, {"Line\\nbreak"}}));
    FukidashiCR* bubble = s.Bubble();
    // Two frames are less than one letter's wait, so the tap comes while the page is still being
    // typed.
    s.Frames(2);
    s.Tap();
    EXPECT_EQ(bubble->_TextFukidashi->text, "Hello there");
    EXPECT_FALSE(bubble->IsAnimating);
    // Twenty frames are 0.31 s, enough for several more letters if the run had not been stopped.
    s.Frames(20);
    EXPECT_EQ(bubble->_TextFukidashi->text, "Hello there");  // the stopped run adds nothing visible
    s.Tap();
    EXPECT_EQ(bubble->_CurrentText, "Line\nbreak");  // a stored break becomes a real one
    EXPECT_EQ(bubble->_CurrentPage(), 2);
}

// Closing happens in stages: the page-end event at the tap, then the hiding and the talk's finish
// action after the close time, and last the deactivation that empties the text.
TEST(BubbleTyping, TheLastTapReportsThePageThenClosesAndMovesTheTalkOn) {
    BubbleScene s;
    TalkDataPtr talk = MakeTalk("T", {{"X", FS::Normal, {}, {FukidashiEventType::EV_FloweBase}}});
    int finished = 0;
    talk->AddTalkFinishEvent(TalkAction(&finished, &finished, [&] { ++finished; }));
    s.runner->Talk(talk);
    FukidashiCR* bubble = s.Bubble();
    // 0.25 s is 16 frames. The 8 frames and the ignored tap below add up to 9, so the bubble is
    // still showing; 10 more take it past the end.
    bubble->CloseTimeForAtEnd = 0.25f;
    s.TypeOut();
    s.Tap();
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_FlowerBase));  // the page end, at the tap
    EXPECT_TRUE(bubble->Untouchable);
    EXPECT_FALSE(bubble->FukidashiIsAlive());
    // Clears the flag so that a second report of the page end, caused by the next tap, would be
    // visible.
    s.data->SetEventFragUnlock(FlagType::F_FlowerBase, false);
    s.Frames(8);
    s.Tap();  // ignored while closing
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_FlowerBase));
    EXPECT_TRUE(bubble->Show());
    EXPECT_EQ(finished, 0);
    s.Frames(10);
    EXPECT_FALSE(bubble->Show());
    EXPECT_EQ(finished, 1);
    s.Frames(20);  // the disappear clip ends with OnInacrive
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_TRUE(bubble->_CurrentText.empty());
}

TEST(BubbleTyping, AnEmptyPageShowsASpaceAndIsCompleteAtOnce) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", {{""}}));
    FukidashiCR* bubble = s.Bubble();
    EXPECT_EQ(bubble->_CurrentText, " ");
    EXPECT_EQ(bubble->_TextFukidashi->text, " ");
    EXPECT_TRUE(bubble->IsCompleteDisplayText());
}

// AutoClose has to be set before Talk, as the bubble is already untouchable right after it. The
// page end still raises its event, but when the bubble closes by itself page "B" is not shown.
TEST(BubbleTyping, AutoCloseBubblesIgnoreTapsAndCloseByThemselvesWithoutMovingOn) {
    BubbleScene s;
    TalkDataPtr talk = MakeTalk("T", {{"A", FS::Normal, {}, {FukidashiEventType::EV_LetterPen}}, {"B"}});
    talk->AutoClose = true;
    s.runner->Talk(talk);
    FukidashiCR* bubble = s.Bubble();
    EXPECT_TRUE(bubble->Untouchable);
    s.TypeOut();
    s.Tap();
    EXPECT_EQ(bubble->_CurrentPage(), 1);
    // 130 frames, just over two seconds.
    s.Frames(64 * 2 + 2);
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_LetterPen));
    EXPECT_FALSE(bubble->Show());
    s.Frames(30);
    EXPECT_EQ(s.Showing(), nullptr);  // the talk stays on its first page
    EXPECT_EQ(s.runner->CurrentPage, 2);
}

// The safe area's centre is canvas (180, 320), so the offset (-120, -280) puts the button at (60,
// 40). With a size of 60 by 40 it covers x 30 to 90 and y 20 to 60, which leaves (200, 300)
// outside. The rectangle is registered with the runner, and the bubble has to see both its arrival
// and its removal.
TEST(BubbleTyping, ATapInsideTheIgnoredRectangleIsNotTheBubbles) {
    BubbleScene s;
    tp::RectTransform& button = tp::CreateUIObject(s.safeArea->gameObject(), "Menu");
    button.SetSizeDelta({60.0f, 40.0f});
    button.SetAnchoredPosition({-120.0f, -280.0f});  // canvas (60, 40), its centre
    s.runner->Talk(MakeTalk("T", {{"Some words to type"}, {"Next"}}));
    s.runner->OnCameraMovemeneFinished();
    s.runner->AddIgnoreTouchUI(&button);
    FukidashiCR* bubble = s.Bubble();
    EXPECT_EQ(bubble->IgnoreTouch(), &button);
    s.Frames(2);
    s.Tap({60.0f, 40.0f});
    EXPECT_FALSE(bubble->IsCompleteDisplayText());  // typing goes on
    EXPECT_TRUE(bubble->IsAnimating);
    s.TypeOut();
    s.Tap({60.0f, 40.0f});
    EXPECT_EQ(bubble->_CurrentPage(), 1);  // and the page does not turn
    s.Tap({200.0f, 300.0f});
    EXPECT_EQ(bubble->_CurrentPage(), 2);

    s.runner->RemvoeIgnoreTouchUI(&button);
    EXPECT_EQ(bubble->IgnoreTouch(), nullptr);
    EXPECT_EQ(s.runner->IgnoreRect(), nullptr);
}

TEST(BubbleTyping, AMissingPageListIsRefusedWithAWarning) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", 1));
    FukidashiCR* bubble = s.Bubble();
    tp::LogCapture log;
    bubble->set_ListPages(nullptr);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "FukidashiController PageList is Null!"), 1);
    // The refused null leaves the one-page list in place.
    ASSERT_TRUE(bubble->ListPages());
    EXPECT_EQ(bubble->ListPages()->size(), 1u);
}

}  // namespace
}  // namespace bubble_test
