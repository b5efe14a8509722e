/*
 * Feeds bubble events to the scene's receiver and checks what they change: flags, music, views,
 * the tutorial state, the ending background and the typing sound. An event arrives alone or inside
 * a page, which keeps one list to run before it and one to run after it. FukidashiPageEnded runs
 * the second list only, while FukidashiEventExecute with a page runs both. Flags and tutorial
 * state are also checked against the store, which must have nothing left unsaved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "support/TempFolder.hpp"

namespace bubble_test {
namespace {

using EV = FukidashiEventType;

TEST(BubbleEvents, EachFlagEventRaisesItsFlagByNameAndSaves) {
    const std::vector<std::pair<EV, FlagType>> cases = {{EV::EV_FloweBase, FlagType::F_FlowerBase},
                                                        {EV::EV_MarutaSaw, FlagType::F_MarutaSaw},
                                                        {EV::EV_LetterPen, FlagType::F_LetterPen},
                                                        {EV::EV_Communitcation, FlagType::F_Communication},
                                                        {EV::EV_FoodComplete, FlagType::F_FoodComplete}};
    for (const auto& [event, flag] : cases) {
        // A new scene for each event, so that a flag raised by an earlier case cannot hide a wrong
        // one here.
        BubbleScene s;
        s.receiver->FukidashiEventExecute(event);
        // Walks all flags up to F_Count, not just the expected one: the event must raise its own
        // and leave the others down.
        for (int f = 0; f < static_cast<int>(FlagType::F_Count); ++f)
            EXPECT_EQ(s.data->GetEventFrag(static_cast<FlagType>(f)), static_cast<FlagType>(f) == flag)
                << EnumName(event) << " " << f;
        EXPECT_FALSE(s.store->HasUnsavedChanges()) << EnumName(event);
    }
}

TEST(BubbleEvents, APageEndRunsItsAfterEventsInOrder) {
    BubbleScene s;
    SoundCR* sound = SoundCR::Instance(s.scene);
    // Music has to be playing first, or the later check that EV_StopEffect silenced it would prove
    // nothing.
    sound->PlayBGM(SoundType::BGM1, 1);
    ASSERT_TRUE(sound->BGMIsPlaying(1));
    PagePtr page = Page::Builder::Instance()
                       .AddPreEtype(EV::EV_LetterPen)
                       .AddAfterEtype(EV::EV_FloweBase)
                       .AddAfterEtype(EV::EV_StopEffect)
                       .BuildPage();
    s.receiver->FukidashiPageEnded(page, nullptr);
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_FlowerBase));
    EXPECT_FALSE(s.data->GetEventFrag(FlagType::F_LetterPen));  // pre-events are not the page end's
    EXPECT_FALSE(sound->BGMIsPlaying(1));

    s.receiver->FukidashiEventExecute(page, nullptr);  // pre-events, then after-events
    EXPECT_TRUE(s.data->GetEventFrag(FlagType::F_LetterPen));
}

TEST(BubbleEvents, DetailViewAndTutorial) {
    BubbleScene s;
    // The view is made by a factory registered for its type: a plain UIBase under the given
    // parent, with its type set and an animator attached. ShowUI returns null if it has no view to
    // show, hence the assertion below.
    s.ui->Prefabs.push_back({UIType::ItemDetail, [](tp::GameObject& parent) -> UIBase& {
                                 tp::RectTransform& rt = tp::CreateUIObject(parent, "ItemDetail");
                                 UIBase& view = rt.gameObject().AddComponent<UIBase>();
                                 view.UIType = UIType::ItemDetail;
                                 view.SetAnimator(&tp::CreateViewAnimator(rt.gameObject()));
                                 return view;
                             }});
    s.ui->Initialize();
    UIBase* detail = s.ui->ShowUI(UIType::ItemDetail);
    ASSERT_NE(detail, nullptr);
    // One event sits in each list, so a single call shows that both ran: the first hides the view,
    // the second marks the tutorial done.
    PagePtr page = Page::Builder::Instance()
                       .AddPreEtype(EV::EV_InvisibleDetailView)
                       .AddAfterEtype(EV::EV_TutrialDone)
                       .BuildPage();
    s.receiver->FukidashiEventExecute(page, nullptr);
    EXPECT_FALSE(detail->Show());
    EXPECT_TRUE(s.data->GetTutrialIsDone());
    EXPECT_FALSE(s.store->HasUnsavedChanges());
}

TEST(BubbleEvents, EventsWithoutAnActionChangeNothing) {
    BubbleScene s;
    // Besides listed values without an action, -1 and 99 lie outside the range, and the cast lets
    // them through; the receiver has to ignore them too.
    for (int value : {0, 1, 2, 11, 15, 16, 17, -1, 99})
        s.receiver->FukidashiEventExecute(static_cast<EV>(value));
    for (int f = 0; f < static_cast<int>(FlagType::F_Count); ++f)
        EXPECT_FALSE(s.data->GetEventFrag(static_cast<FlagType>(f)));
    EXPECT_FALSE(s.data->GetTutrialIsDone());
    // Called directly, as its effect is a message state of its own and not one of the flags
    // checked above.
    s.receiver->EV_UPDATE30END();
    EXPECT_TRUE(s.data->IsUpdate30MessageIsDone());
}

TEST(BubbleEvents, EndingEventsSwapTheBackgroundWhenThePictureExists) {
    const tp::test::TempFolder root;
    // The only picture in the folder. The other two endings find no file, which is what the empty
    // sprite names in the table expect.
    root.Write("Images/Ending/ED_05.svg", "<svg width=\"4\" height=\"4\"/>");
    tp::Resources resources(root.path());
    struct Case {
        EV event;
        const char* sprite;
    };
    const std::vector<Case> cases = {{EV::EV_ED_FindPeople, "Images/Ending/ED_05"},
                                     {EV::EV_ED_Change, ""},  // no such picture: no sprite
                                     {EV::EV_ED_ChangeTheWorld, ""}};
    // Captured across all three cases: ED_05 adds no warning and the two missing pictures add one
    // each, hence 2 at the end.
    tp::LogCapture log;
    for (const Case& c : cases) {
        BubbleScene s;
        // The scene gets a bare pointer, so resources is declared outside the loop and outlives
        // each scene.
        s.scene.MutableServices().resources = &resources;
        tp::SpriteRenderer& background = s.scene.CreateObject("BG").AddComponent<tp::SpriteRenderer>();
        // Starts with a name that no case expects, so both a swap and a clearing to "" show up as
        // a change.
        background.sprite = "Images/Ending/ED_01";
        s.ending->_BG_Img = &background;
        s.receiver->FukidashiEventExecute(c.event);
        EXPECT_EQ(background.sprite, c.sprite) << EnumName(c.event);
    }
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "not found"), 2);
}

TEST(BubbleEvents, TheTypingSoundSkipsThoughtsAndMissingPages) {
    BubbleScene s;
    // Of the three calls only this one, with an ordinary page, may play the sound. The MokuMoku
    // page and the null page stay silent, so the total is 1.
    s.receiver->FukidashiTextUpdate(nullptr, Page::Builder::Instance().BuildPage());
    s.receiver->FukidashiTextUpdate(
        nullptr, Page::Builder::Instance().SetFukidashiShape(FukidashiShapeType::MokuMoku).BuildPage());
    s.receiver->FukidashiTextUpdate(nullptr, nullptr);
    EXPECT_EQ(s.mixer.CountPlays("Sounds/Text"), 1);
}

}  // namespace
}  // namespace bubble_test
