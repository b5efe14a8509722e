/*
 * Plays whole talks through the runner and checks which pages reach which bubble, and when events,
 * flags and finish events run. The runner cuts a talk into groups of pages, shows a group in one
 * bubble and fetches the next group when that bubble closes. A page with a break event stops this:
 * the remaining pages wait in TaihiPages until OnWatingFinished. Skipping, paging and starting
 * another talk interrupt the same path, and the later tests check that nothing of the old state
 * leaks through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/Log.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "game/bubble/FukidashiBodyCR.hpp"

namespace bubble_test {
namespace {

using FS = FukidashiShapeType;
using EV = FukidashiEventType;

// A null list gives an empty result, so a bubble without pages fails a comparison instead of
// crashing the test.
std::vector<std::string> Texts(const PageList& pages) {
    std::vector<std::string> out;
    if (pages)
        for (const PagePtr& p : *pages) out.push_back(p->Text);
    return out;
}

TEST(BubbleRunner, GroupsPagesByShapeAndShowsEachGroupInItsOwnOutline) {
    BubbleScene s;
    // A page with another explicit shape opens a new group, while shape 0 joins the running one.
    // So "3" starts the Hard group, "4" stays in it, and "5" starts the last.
    TalkDataPtr talk = MakeTalk("T", {{"1"}, {"2"}, {"3", FS::Hard}, {"4"}, {"5", FS::MokuMoku}});
    s.runner->Talk(talk);
    s.Frame();

    struct Group {
        std::vector<std::string> texts;
        FS firstShape;
    };
    const std::vector<Group> expected = {
        {{"1", "2"}, FS::Normal}, {{"3", "4"}, FS::Hard}, {{"5"}, FS::MokuMoku}};
    for (const Group& group : expected) {
        FukidashiCR* bubble = s.Showing();
        ASSERT_NE(bubble, nullptr) << group.texts.front();
        EXPECT_EQ(Texts(bubble->ListPages()), group.texts);
        EXPECT_EQ(bubble->ListPages()->front()->FukidashiShape, group.firstShape);
        EXPECT_EQ(bubble->gameObject().GetComponent<FukidashiBodyCR>()->ShownShape(), group.firstShape);
        // One step for each page: the last step closes the bubble, and the next round must find
        // the following group in Showing().
        for (size_t i = 0; i < group.texts.size(); ++i) s.NextPage();
    }
    EXPECT_EQ(s.Showing(), nullptr);
    // Page 4 stays 0 in the talk: it inherits the Hard outline from its group's first page.
    EXPECT_EQ((*talk->ListPages)[3]->FukidashiShape, FS::Normal);
    // The closed bubbles went back to the pool and were used again.
    EXPECT_LE(s.runner->ListFukidashi().size(), 2u);
}

TEST(BubbleRunner, AGroupStartingWithShapeZeroTakesTheTalksLastExplicitShape) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", {{"1", FS::Hard}, {"2", FS::Hard, {EV::EV_ViewTitle}}, {"3"}}));
    s.runner->EventTypes_Break = {EV::EV_ViewTitle};
    // CurrentPage counts from 0 and names the next page to fetch, so 1 starts the group at "2".
    // Page "3" has shape 0 and joins it.
    s.runner->CurrentPage = 1;
    std::vector<PagePtr> group = s.runner->GetNextListPages();
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->Text, "2");
    EXPECT_EQ(group[1]->FukidashiShape, FS::Normal);  // only the first page is written
}

TEST(BubbleRunner, ABreakHoldsTheTalkUntilTheWaitingEnds) {
    BubbleScene s;
    // Set before Talk, because the first group is already cut by it: "1" and "2" go into the
    // bubble, and "3" with all that follows is held back.
    s.runner->EventTypes_Break = {EV::EV_FloweBase};
    UIBase* skip = s.SkipButton();
    s.runner->Talk(
        MakeTalk("T", {{"1"}, {"2"}, {"3", FS::Normal, {EV::EV_FloweBase}, {EV::EV_MarutaSaw}}, {"4"}}));
    s.Frame();
    FukidashiCR* first = s.Showing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Texts(first->ListPages()), (std::vector<std::string>{"1", "2"}));

    s.NextPage();
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_FlowerBase));  // not before the bubble closes
    s.NextPage();
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_FlowerBase));  // the held page's pre-events
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_MarutaSaw));   // and its after-events
    EXPECT_FALSE(skip->Show());
    // The held pages are kept here; the next frames show that time alone does not release them.
    ASSERT_TRUE(s.runner->TaihiPages);
    s.Frames(60);
    EXPECT_EQ(s.Showing(), nullptr);  // nothing until the scene says go on

    // Both flags were raised at the break. Lowering them lets the checks below tell a second run
    // of the events from the first.
    s.data->SetEventFragUnlock(FlagType::F_FlowerBase, false);
    s.data->SetEventFragUnlock(FlagType::F_MarutaSaw, false);
    s.runner->OnWatingFinished();
    s.Frame();
    FukidashiCR* held = s.Showing();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Texts(held->ListPages()), (std::vector<std::string>{"3", "4"}));
    // Ends page "3" and moves to "4" in the same bubble, which is still the one showing at the end
    // of the test.
    s.NextPage();
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_FlowerBase));  // the break does not fire again
    EXPECT_TRUE(
        s.data->GetEventFrag(FlagType::F_MarutaSaw));  // the page's end runs its after-events once more
    s.runner->OnWatingFinished();                      // nothing held: nothing happens
    EXPECT_EQ(s.Showing(), held);
}

TEST(BubbleRunner, ABreakOnTheFirstPageStopsBeforeAnyBubble) {
    BubbleScene s;
    s.runner->EventTypes_Break = {EV::EV_ViewTitle};
    s.runner->Talk(MakeTalk("T", {{"1", FS::Normal, {EV::EV_ViewTitle}}, {"2"}}));
    s.Frames(10);
    // The list stays empty, so no bubble was even created; both pages went straight into the held
    // list.
    EXPECT_TRUE(s.runner->ListFukidashi().empty());
    EXPECT_TRUE(s.runner->TaihiPages);
}

TEST(BubbleRunner, TheEndRunsFinishEventsThenFlagsAndHidesTheSkipButtonOnlyWithFinishEvents) {
    for (bool withFinish : {true, false}) {
        BubbleScene s;
        UIBase* skip = s.SkipButton();
        TalkDataPtr talk = MakeTalk("T", 2);
        talk->AddFlag(FlagType::F_LetterPen);
        std::vector<std::string> order;
        if (withFinish)
            talk->AddTalkFinishEvent(TalkAction(&order, &order, [&] {
                // Records whether the flag was already up when the finish event ran. The expected
                // "finish" proves that finish events come before the talk's flags.
                order.push_back(s.data->GetEventFrag(FlagType::F_LetterPen) ? "finish after flag" : "finish");
            }));
        s.runner->Talk(talk);
        s.Frame();
        s.NextPage();
        EXPECT_TRUE(skip->Show()) << withFinish;  // still playing
        s.NextPage();
        EXPECT_EQ(order, withFinish ? std::vector<std::string>{"finish"} : std::vector<std::string>{})
            << withFinish;
        EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_LetterPen)) << withFinish;
        // Without finish events the button stays visible after the talk; with them it is hidden.
        EXPECT_EQ(skip->Show(), !withFinish) << withFinish;
    }
}

TEST(BubbleRunner, TheSkipButtonSkipsThirtyPagesInThirtyStepsAndRunsOnlyTheShownPagesPreEvents) {
    BubbleScene s;
    // Events in this list are left out when a skip runs the shown page's pre-events, so only
    // EV_LetterPen of the two below may take effect.
    s.runner->NoExecuteInSkip = {EV::EV_FloweBase};
    std::vector<PageDef> pages{
        {"first", FS::Normal, {EV::EV_LetterPen, EV::EV_FloweBase}, {EV::EV_MarutaSaw}}};
    // These pages share shape 0 with the first, so all 31 form one group. Their event would raise
    // F_FoodComplete if a skipped page ran it.
    for (int i = 0; i < 30; ++i) pages.push_back({"rest", FS::Normal, {EV::EV_FoodComplete}});
    TalkDataPtr talk = MakeTalk("T", pages);
    int finished = 0;
    talk->AddTalkFinishEvent(TalkAction(&finished, &finished, [&] { ++finished; }));
    s.runner->Talk(talk);
    s.Frame();
    // Without this call the bubble would not count as settled and a skip would end the talk at
    // once, with no pages to walk.
    s.runner->OnCameraMovemeneFinished();  // the bubble is settled beside him
    auto* skip = dynamic_cast<ButtonSkipCR*>(s.SkipButton());
    ASSERT_NE(skip, nullptr);

    skip->OnButtonPushed();
    EXPECT_FALSE(skip->Show());
    // The shown page is not among them: 31 pages less the one on screen leaves 30.
    EXPECT_EQ(s.runner->listSkipPages.size(), 30u);
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_LetterPen));    // the shown page's pre-events
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_FlowerBase));  // less the ones left out of skips
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_MarutaSaw));   // no after-events
    EXPECT_EQ(s.Showing(), nullptr);
    // One skipped page goes by in each frame, so after 29 the talk is still running and the 30th
    // ends it.
    s.Frames(29);
    EXPECT_EQ(finished, 0);
    s.Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_FoodComplete));  // the skipped pages' events never run
    // The original page keeps its events.
    EXPECT_EQ(talk->ListPages->front()->ListPreETypes->size(), 2u);
}

TEST(BubbleRunner, ABubbleSkippedBeforeItSettledTakesItsPagesWithIt) {
    BubbleScene s;
    TalkDataPtr talk = MakeTalk("T", {{"1", FS::Normal, {EV::EV_LetterPen}}, {"2"}, {"3"}});
    int finished = 0;
    talk->AddTalkFinishEvent(TalkAction(&finished, &finished, [&] { ++finished; }));
    s.runner->Talk(talk);
    s.Frame();
    ASSERT_NE(s.runner->FukidashiNow(), nullptr);
    // Showing the page may already have raised this flag. With it lowered, the last check proves
    // that the skip itself runs no pre-events here.
    s.data->SetEventFragUnlock(FlagType::F_LetterPen, false);
    s.runner->SkipTalk();
    EXPECT_TRUE(s.runner->listSkipPages.empty());
    EXPECT_EQ(finished, 1);  // nothing left to walk: the talk ends at once
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_LetterPen));
}

TEST(BubbleRunner, SkippingAnOpeningTalkLeavesItsFinishEventsToTheOpening) {
    // The number is how often the finish event may run. I_Water_0 counts as part of the opening
    // although its name does not say so, while I_Water_1 is an ordinary talk.
    const std::vector<std::pair<std::string, int>> cases = {
        {"T_Opening01", 0}, {"T_Opening02", 0}, {"I_Water_0", 0}, {"I_Water_1", 1}};
    for (const auto& [id, runs] : cases) {
        BubbleScene s;
        TalkDataPtr talk = MakeTalk(id, 3);
        int finished = 0;
        talk->AddTalkFinishEvent(TalkAction(&finished, &finished, [&] { ++finished; }));
        s.runner->Talk(talk);
        s.Frame();
        s.runner->SkipTalk();
        // Leaves time for a late finish event, so that a count of 0 means it was withheld and not
        // just delayed.
        s.Frames(5);
        EXPECT_EQ(finished, runs) << id;
        // The largest 32-bit int: a skip puts the position beyond the last page of any talk, so no
        // further group can be fetched.
        EXPECT_EQ(s.runner->CurrentPage, 2147483647) << id;
    }
}

TEST(BubbleRunner, ATalkWithoutPagesIsRefusedAndLeavesTheBubbleAlone) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("A", 1));
    s.Frame();
    FukidashiCR* bubble = s.Showing();
    ASSERT_NE(bubble, nullptr);
    tp::LogCapture log;
    s.runner->Talk(MakeTalk("Empty", 0));
    s.runner->Talk(TalkDataPtr());
    // One warning for the talk with no pages and one for the null talk. Both are turned away
    // before the current talk is touched, so "A" and its bubble remain.
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Bad TalkData"), 2);
    EXPECT_EQ(s.runner->TalkData()->ID, "A");
    EXPECT_EQ(s.Showing(), bubble);
}

TEST(BubbleRunner, PageMoveKeepsThePageInsideTheTalk) {
    // The number is an index from 0, clamped to the four pages: 99 becomes 3 and shows "P4", -5
    // becomes 0 and shows "P1".
    const std::vector<std::pair<int, std::string>> cases = {{99, "P4"}, {-5, "P1"}, {2, "P3"}};
    for (const auto& [pageNo, first] : cases) {
        BubbleScene s;
        s.runner->Talk(MakeTalk("T", 4));
        s.Frame();
        s.runner->PageMove(pageNo);
        s.Frames(30);
        FukidashiCR* bubble = s.Showing();
        ASSERT_NE(bubble, nullptr) << pageNo;
        EXPECT_EQ(bubble->ListPages()->front()->Text, first) << pageNo;
    }
}

TEST(BubbleRunner, PageBackReplaysFromThePageOnScreen) {
    // Counted back from "P2" at index 1: 0 replays it, 1 gives index 0, and 5 would give -4, which
    // is held at 0.
    const std::vector<std::pair<int, std::string>> cases = {{0, "P2"}, {1, "P1"}, {5, "P1"}};
    for (const auto& [back, first] : cases) {
        BubbleScene s;
        s.runner->Talk(MakeTalk("T", 4));
        s.Frame();
        s.NextPage();  // P2 on screen
        s.runner->PageBack(back);
        s.Frames(30);
        FukidashiCR* bubble = s.Showing();
        ASSERT_NE(bubble, nullptr) << back;
        EXPECT_EQ(bubble->ListPages()->front()->Text, first) << back;
    }
}

// Talks that follow each other in play: a new talk owes nothing to the one before.
TEST(BubbleRunner, ANewTalkIsNotMovedOnByTheClosingBubbleOfTheTalkBefore) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("A", 1));
    s.Frame();
    s.TypeOut();
    s.Tap();  // the last page: the bubble closes a moment later
    // Starts while the bubble of "A" is still closing. The Hard shape puts "b2" in a group of its
    // own, so if that late close moved "B" on, a different bubble would show.
    s.runner->Talk(MakeTalk("B", {{"b1"}, {"b2", FS::Hard}}));
    s.Frames(30);
    FukidashiCR* bubble = s.Showing();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Texts(bubble->ListPages()), (std::vector<std::string>{"b1"}));
    // One page of "B" has been fetched, so the next is index 1; a stray step would have gone past
    // it.
    EXPECT_EQ(s.runner->CurrentPage, 1);
}

TEST(BubbleRunner, ANewTalkDoesNotInheritThePagesHeldAtABreakOfTheTalkBefore) {
    BubbleScene s;
    s.runner->EventTypes_Break = {EV::EV_ViewTitle};
    s.runner->Talk(MakeTalk("A", {{"a1", FS::Normal, {EV::EV_ViewTitle}}, {"a2"}}));
    s.Frame();
    // Both pages of "A" are now held, as its first page carries the break event. Starting "B" must
    // empty this list, or the late OnWatingFinished below would bring them back.
    ASSERT_TRUE(s.runner->TaihiPages);
    s.runner->Talk(MakeTalk("B", {{"b1"}, {"b2"}}));
    s.Frame();
    EXPECT_FALSE(s.runner->TaihiPages);
    FukidashiCR* bubble = s.Showing();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Texts(bubble->ListPages()), (std::vector<std::string>{"b1", "b2"}));
    s.runner->OnWatingFinished();  // the wait of talk A ends late: nothing of it comes back
    s.Frames(5);
    EXPECT_EQ(s.Showing(), bubble);
    EXPECT_EQ(Texts(bubble->ListPages()), (std::vector<std::string>{"b1", "b2"}));
}

}  // namespace
}  // namespace bubble_test
