/*
 * Checks how pages and talks hold their lists: which ones a constructor, builder or clone makes
 * new, which it shares and which may be null. Comparing two list members tells whether they are
 * the same object; comparing what they point to tells whether the contents match. The clone tests
 * change the copy and then look at the source to see where the two are still connected. Finish
 * callbacks are covered too, since a talk recognises duplicates among them by receiver and method.
 */
#include <gtest/gtest.h>

#include "game/talk/Page.hpp"
#include "game/talk/TalkData.hpp"

namespace {

using enum FukidashiEventType;
using Events = std::vector<FukidashiEventType>;

// A receiver with two methods, to tell callbacks apart by method and by receiver.
struct Receiver {
    // Counting instead of setting a flag makes a callback that runs twice show up as 2.
    int first = 0, second = 0;
    void First() { ++first; }
    void Second() { ++second; }
};

TEST(TalkModel, PageFromTextAndEventHasOneEventAndNoTargeting) {
    Page page("hello", EV_Nothing);
    EXPECT_EQ(page.Text, "hello");
    ASSERT_TRUE(page.ListPreETypes);
    EXPECT_EQ(*page.ListPreETypes, Events{EV_Nothing});
    ASSERT_TRUE(page.ListAfterETypes);
    EXPECT_TRUE(page.ListAfterETypes->empty());
    // Of the three event lists this constructor leaves only TargetingETypes null, so code that is
    // handed such a page must test that list before using it.
    EXPECT_FALSE(page.TargetingETypes);
    EXPECT_TRUE(page.ChasePositon);
    EXPECT_TRUE(page.ChaseCursol);
}

TEST(TalkModel, PageFromFreshBuilderHasDefaultsAndThreeEmptyLists) {
    PagePtr page = Page::Builder::Instance().BuildPage();
    EXPECT_EQ(page->Text, "");
    EXPECT_TRUE(page->ChasePositon);
    EXPECT_TRUE(page->ChaseCursol);
    EXPECT_EQ(page->ChasePosition_Y, 0.0f);
    EXPECT_EQ(page->ZoomLevel, 0);
    EXPECT_EQ(page->FukidashiShape, FukidashiShapeType::Normal);
    // Unlike Page(text, event), an untouched builder makes all three lists, so its page can be
    // walked without null checks.
    for (const EventList& list : {page->ListPreETypes, page->ListAfterETypes, page->TargetingETypes}) {
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->empty());
    }
}

TEST(TalkModel, BuilderAddsRepeatEventsExceptTargeting) {
    PagePtr page = Page::Builder::Instance()
                       .AddPreEtype(EV_ViewTitle)
                       .AddPreEtype(EV_ViewTitle)
                       .AddAfterEtype(EV_FloweBase)
                       .AddAfterEtype(EV_FloweBase)
                       .AddTargetingEvent(EV_StopEffect)
                       .AddTargetingEvent(EV_StopEffect)
                       .AddTargetingEvent(EV_Nothing)
                       .BuildPage();
    EXPECT_EQ(*page->ListPreETypes, (Events{EV_ViewTitle, EV_ViewTitle}));
    EXPECT_EQ(*page->ListAfterETypes, (Events{EV_FloweBase, EV_FloweBase}));
    // The second EV_StopEffect is dropped and EV_Nothing is still appended after it: the list
    // holds an event once, in the order of first adding.
    EXPECT_EQ(*page->TargetingETypes, (Events{EV_StopEffect, EV_Nothing}));
}

TEST(TalkModel, BuildersHandOverTheirListsThemselves) {
    EventList pre = NewEventList({EV_Opening2});
    PagePtr page = Page::Builder::Instance().SetListPreETypes(pre).BuildPage();
    // Equal pointers mean that the setter keeps the list it is given and makes no copy. A later
    // change through pre would show in the page, and one list given to two builders would tie
    // their pages together.
    EXPECT_EQ(page->ListPreETypes, pre);

    FlagList flags = NewFlagList();
    PageList pages = NewPageList();
    TalkDataPtr talk = TalkData::Builder::Instance().SetListFlagType(flags).SetListPages(pages).BuildTalkData();
    EXPECT_EQ(talk->ListFlagType, flags);
    EXPECT_EQ(talk->ListPages, pages);
    // The builder makes this list though nothing was added, so it can be appended to straight
    // away, as the talk clone test does.
    ASSERT_TRUE(talk->AdditionalTalkFinishEvents);
    EXPECT_TRUE(talk->AdditionalTalkFinishEvents->empty());
}

TEST(TalkModel, PageCloneCopiesTextAndEventsButSharesTargeting) {
    // The three character values differ, 2, 3 and 5, so a clone that mixed up Speaker,
    // ZoomCharactor and TargetCharactor would fail. Both bools are set to false because the
    // builder's default is true, which would hide a member that was not copied.
    PagePtr source = Page::Builder::Instance()
                         .SetText("a")
                         .AddPreEtype(EV_ViewTitle)
                         .AddAfterEtype(EV_FloweBase)
                         .AddTargetingEvent(EV_StopEffect)
                         .SetSpeaker(static_cast<CharactorType>(2))
                         .SetFukidashiShape(FukidashiShapeType::MokuMoku)
                         .SetChasePosition(false)
                         .SetChasePotionY(2.5f)
                         .SetChaseCursol(false)
                         .SetZoomCharactor(static_cast<CharactorType>(3))
                         .SetZoomLevel(4)
                         .SetTargetCharactor(static_cast<CharactorType>(5))
                         .BuildPage();
    PagePtr copy = source->Clone();
    EXPECT_EQ(copy->Speaker, source->Speaker);
    EXPECT_EQ(copy->FukidashiShape, FukidashiShapeType::MokuMoku);
    EXPECT_FALSE(copy->ChasePositon);
    EXPECT_EQ(copy->ChasePosition_Y, 2.5f);
    EXPECT_FALSE(copy->ChaseCursol);
    EXPECT_EQ(copy->ZoomCharactor, source->ZoomCharactor);
    EXPECT_EQ(copy->ZoomLevel, 4);
    EXPECT_EQ(copy->TargetCharactor, source->TargetCharactor);
    EXPECT_EQ(copy->TargetingETypes, source->TargetingETypes);  // the same list object

    // Text and these two lists are the copy's own, so the changes stop there. The same push on
    // TargetingETypes would reach the source.
    copy->Text += "b";
    copy->ListPreETypes->push_back(EV_Nothing);
    copy->ListAfterETypes->clear();
    EXPECT_EQ(source->Text, "a");
    EXPECT_EQ(*source->ListPreETypes, Events{EV_ViewTitle});
    EXPECT_EQ(*source->ListAfterETypes, Events{EV_FloweBase});

    // A null targeting list is not passed on as null: the copy gets a new, empty one, while the
    // source keeps its null.
    Page plain("x", EV_Nothing);
    PagePtr plainCopy = plain.Clone();
    ASSERT_TRUE(plainCopy->TargetingETypes);
    EXPECT_TRUE(plainCopy->TargetingETypes->empty());
    EXPECT_FALSE(plain.TargetingETypes);
}

TEST(TalkModel, FlagsAreUniqueOnTheTalkButNotOnTheBuilder) {
    TalkDataPtr talk = TalkData::Builder::Instance()
                           .AddFlagType(FlagType::F_LetterPen)
                           .AddFlagType(FlagType::F_LetterPen)
                           .BuildTalkData();
    // AddFlagType on the builder keeps a repeated flag, while AddFlag on a finished talk skips one
    // that is already there.
    EXPECT_EQ(talk->ListFlagType->size(), 2u);
    TalkDataPtr other = TalkData::Builder::Instance().BuildTalkData();
    other->AddFlag(FlagType::F_MarutaSaw);
    other->AddFlag(FlagType::F_MarutaSaw);
    // That this is the only flag also shows that nothing from the earlier builder carries over
    // into a talk built later.
    EXPECT_EQ(*other->ListFlagType, std::vector<FlagType>{FlagType::F_MarutaSaw});
}

TEST(TalkModel, FinishCallbacksAreEqualBySameReceiverAndMethod) {
    Receiver a, b;
    TalkDataPtr talk = TalkData::Builder::Instance().BuildTalkData();
    talk->AddTalkFinishEvent(TalkAction::Bind<&Receiver::First>(&a));
    talk->AddTalkFinishEvent(TalkAction::Bind<&Receiver::First>(&a));   // same: dropped
    talk->AddTalkFinishEvent(TalkAction::Bind<&Receiver::Second>(&a));  // other method: kept
    talk->AddTalkFinishEvent(TalkAction::Bind<&Receiver::First>(&b));   // other receiver: kept
    ASSERT_EQ(talk->ListTalkFinishEvent->size(), 3u);
    // Running the list once brings each of the three bound counters to 1. Had the duplicate been
    // kept, a.first would be 2.
    for (const TalkAction& action : *talk->ListTalkFinishEvent) action();
    EXPECT_EQ(a.first, 1);
    EXPECT_EQ(a.second, 1);
    EXPECT_EQ(b.first, 1);
    EXPECT_EQ((*talk->ListTalkFinishEvent)[1], TalkAction::Bind<&Receiver::Second>(&a));  // order kept

    // The two-argument form always changes the talk it is given.
    TalkDataPtr target = TalkData::Builder::Instance().BuildTalkData();
    // The talk on which this is called gains nothing and stays at three callbacks, although Second
    // on b would have been new to it as well.
    talk->AddTalkFinishEvent(TalkAction::Bind<&Receiver::Second>(&b), *target);
    EXPECT_EQ(talk->ListTalkFinishEvent->size(), 3u);
    EXPECT_EQ(target->ListTalkFinishEvent->size(), 1u);
}

TEST(TalkModel, TalkCloneIsIndependentOfItsSource) {
    Receiver r;
    TalkDataPtr source = TalkData::Builder::Instance()
                             .SetID("X")
                             .AddPage(std::make_shared<Page>("one", EV_Nothing))
                             .AddFlagType(FlagType::F_FlowerBase)
                             .SetAutoClose(true)
                             .SetUntouchable(true)
                             .BuildTalkData();
    // One callback goes into each of the two lists, because a clone treats them differently: it
    // takes over ListTalkFinishEvent and starts with an empty AdditionalTalkFinishEvents.
    source->AddTalkFinishEvent(TalkAction::Bind<&Receiver::First>(&r));
    source->AdditionalTalkFinishEvents->push_back(TalkAction::Bind<&Receiver::Second>(&r));

    TalkDataPtr copy = source->Clone();
    EXPECT_EQ(copy->ID, "X");
    EXPECT_TRUE(copy->AutoClose);
    // Not carried over: the source has true and the copy is back at false. Whoever needs it on a
    // clone has to set it again.
    EXPECT_FALSE(copy->Untouchable);
    EXPECT_TRUE(copy->AdditionalTalkFinishEvents->empty());
    EXPECT_EQ(*copy->ListFlagType, *source->ListFlagType);
    EXPECT_EQ(*copy->ListTalkFinishEvent, *source->ListTalkFinishEvent);

    // The changes touch every level, from a page's text and event lists to the talk's own lists. A
    // clone that made a new list but kept the same page objects would fail, because "changed"
    // would then appear in the source.
    copy->ListPages->front()->Text = "changed";
    copy->ListPages->front()->ListPreETypes->push_back(EV_ViewTitle);
    copy->ListPages->front()->ListAfterETypes->push_back(EV_ViewTitle);
    copy->AddPage(std::make_shared<Page>("two", EV_Nothing));
    copy->AddFlag(FlagType::F_LetterPen);
    copy->AddTalkFinishEvent(TalkAction::Bind<&Receiver::Second>(&r));
    const Page& original = *source->ListPages->front();
    EXPECT_EQ(original.Text, "one");
    EXPECT_EQ(original.ListPreETypes->size(), 1u);
    EXPECT_TRUE(original.ListAfterETypes->empty());
    EXPECT_EQ(source->ListPages->size(), 1u);
    EXPECT_EQ(source->ListFlagType->size(), 1u);
    EXPECT_EQ(source->ListTalkFinishEvent->size(), 1u);
}

TEST(TalkModel, CloneOfAnotherTalkIgnoresTheObjectItIsCalledOn) {
    TalkDataPtr self = TalkData::Builder::Instance().SetID("self").BuildTalkData();
    TalkDataPtr other = TalkData::Builder::Instance().SetID("other").AddPage(std::make_shared<Page>("p", EV_Nothing)).BuildTalkData();
    // Only the argument is copied; the talk the method is called on gives neither its ID nor its
    // pages.
    TalkDataPtr copy = self->Clone(*other);
    EXPECT_EQ(copy->ID, "other");
    EXPECT_EQ(copy->ListPages->size(), 1u);
    // Different pointers: this form clones the pages as well instead of sharing them.
    EXPECT_NE(copy->ListPages->front(), other->ListPages->front());
}

}  // namespace
