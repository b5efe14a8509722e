/*
 * Plays the endings in the full game scene and checks which ending a save leads to, what it shows,
 * what it stores and how the ending list and the hint panel report it. Ending writes the save keys
 * first and starts the session on that file, because the run is decided by what it loads.
 * ReadThrough then taps each waiting page until the scene is over. Stored looks at the file
 * itself, so the tests see what was really saved. One test uses a bare TestScene instead, to run
 * without pictures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/ending/ButtonEndingListCR.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/ending/PanelEndingHintCR.hpp"
#include "game/ending/PanelEndingListCR.hpp"
#include "game/ending/PanelEndingTitleCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/SoundCR.hpp"
#include "support/TempFolder.hpp"
#include "support/TestScene.hpp"

namespace {

using scene_test::SceneRun;
using Keys = std::vector<std::pair<std::string, int>>;

// One game session per object, built on a save of its own making. The accessors follow the
// session's objects, so they can be used only after the constructor has started it.
struct Ending {
    SceneRun run;

    // A returning player's save with these extra keys, started.
    explicit Ending(int HP, int EXP, const Keys& keys = {}, int language = 10) {
        scene_test::PrepareReturningSave(run, HP, EXP, 10000, 0, 0);
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        // Written after the prepared save, so a key given here wins over a prepared one.
        for (const auto& [key, value] : keys) store->SetInt(key, value);
        store->Save();
        // The store is let go before the session starts and opens the same file.
        store.reset();
        run.Start(nullptr, language);
        scene_test::AddStandInViews(run);
        run.Frame();
    }

    GameController& Controller() { return *run.session->Objects().controller; }
    EndingSceneController& Scene() { return *Controller().Param.EndingSceneController; }
    DataManager& Data() { return *run.session->Objects().data; }
    // Opens the file anew at each call, so a value still held in memory is not seen. The default
    // of -1 tells a missing key from a stored 0.
    int Stored(const std::string& key) { return tp::PrefsStore::OpenFile(run.SaveFile())->GetInt(key, -1); }

    // Reads the ending as a script does: taps where the session says a page waits.
    // Answers the number of taps, the title card's included.
    int ReadThrough(float maxSeconds = 120.0f) {
        int taps = 0;
        // Stops when the ending is over or the time is up. Callers compare the taps or the stored
        // keys to tell the two apart.
        for (float t = 0.0f; t < maxSeconds && Scene().Started(); t += 0.1f) {
            const TalkSnapshot talk = run.session->TalkState();
            EXPECT_TRUE(talk.talking);
            if (talk.pageComplete) {
                ++taps;
                // The tap point and the mouse count y from opposite edges of the 640-unit canvas:
                // a point at 600 becomes a mouse y of 40.
                run.input.mousePosition = {talk.tapPoint.x, 640.0f - talk.tapPoint.y};
                // Press and release get a frame each, so that the game sees a whole tap.
                run.input.mouseDown = run.input.mouseHeld = true;
                run.Frame();
                run.input.mouseHeld = false;
                run.input.mouseUp = true;
                run.Frame();
            }
            run.Run(0.1f);
        }
        return taps;
    }
    std::string Picture() { return Scene()._BG_Img->sprite; }
    std::string TitleText() {
        auto* title = run.Shown<PanelEndingTitleCR>(UIType::EndingTitle);
        // Empty when no title card is on screen, so a comparison fails instead of reading a null
        // pointer.
        return title != nullptr ? title->TextMain->text : std::string();
    }
};

int PageCount(Ending& e, EndingType type) {
    // The talk's key is the enum name followed by Text, such as ED_EatenText. A missing talk
    // counts as 0 pages.
    auto talk = e.Controller().Param.TalkDataManager->GetTalkData(EnumNameOrNumber(type) + "Text");
    return talk ? static_cast<int>(talk->ListPages->size()) : 0;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EndingScene, WaterAtEXP9700EndsInTheNightVisitorsAndStartsTheNextRun) {
    // The water brings 390 EXP, which takes 9700 to 10090 and so past 10000, the value at which
    // the saves further down start their ending at once.
    Ending e(1000, 9700, {{"ItemKey_I_Water", 1}});
    scene_test::FinishVisitTalk(e.run);
    e.Controller().eventStart(ItemType::I_Water);
    e.run.Run(0.5f);
    // The ending waits for the talk of the send, so this taps through it, for 30 s at most.
    for (int i = 0; i < 60 && !e.Scene().Started(); ++i) {
        e.run.Tap();
        e.run.Run(0.5f);
    }
    ASSERT_TRUE(e.Scene().Started());
    EXPECT_EQ(e.Scene().EndingType(), EndingType::ED_Eaten);
    EXPECT_EQ(e.Picture(), "Images/Ending/ED_03");
    EXPECT_TRUE(e.Scene()._BG_Img->gameObject().activeInHierarchy());
    // The picture stands away from the station, and the camera has to be moved to it to show it.
    EXPECT_FLOAT_EQ(tp::Camera::Main(e.run.session->Scene())->transform().position().x,
                    e.Scene()._BG_Img->transform().position().x);
    // The key is in the file with 0, not missing, so an early unlock would show as 1.
    EXPECT_EQ(e.Stored("EndingKey_2"), 0);  // nothing is recorded before the final tap
    EXPECT_FALSE(e.run.session->Objects().sound->BGMIsPlaying(0));

    const int buttons = e.run.mixer.CountPlays("Sounds/Button");
    // One tap for each page and one for the title card.
    EXPECT_EQ(e.ReadThrough(), PageCount(e, EndingType::ED_Eaten) + 1);
    // The page taps are silent; one button sound comes from the whole reading.
    EXPECT_EQ(e.run.mixer.CountPlays("Sounds/Button"), buttons + 1);
    EXPECT_EQ(e.Scene().ReviewRequests(), 0);
    EXPECT_EQ(e.Stored("EndingKey_2"), 1);
    EXPECT_EQ(e.Stored("PrefKey_2"), 1);  // loops
    EXPECT_EQ(e.Stored("PrefKey_1"), 0);  // the opening to play again
    // This value and PrefKey_5 are those that a first launch leaves in the save, so the next run
    // starts like a new game while the loop count and the unlocked ending stay.
    EXPECT_EQ(e.Stored("PrefKey_3"), 1000);
    EXPECT_EQ(e.Stored("PrefKey_4"), 0);
    EXPECT_EQ(e.Stored("PrefKey_5"), 10000);
    EXPECT_EQ(e.Stored("PrefKey_6"), 0);
    EXPECT_EQ(e.Stored("ItemKey_I_Water"), 0);
    e.run.Run(1.0f);
    EXPECT_EQ(e.run.Showing(), std::vector<UIType>{UIType::TapToStart});
    EXPECT_TRUE(e.run.Drawn("Tap to Start"));
    // Back at the station, or the opening would play outside the view.
    EXPECT_FLOAT_EQ(tp::Camera::Main(e.run.session->Scene())->transform().position().x, 0.0f);

    // Counted before the tap, so that earlier plays of the same sound do not satisfy the check.
    const int noise = e.run.mixer.CountPlays("Sounds/Noize");
    e.run.Tap();
    e.run.Run(1.0f);
    EXPECT_FALSE(e.run.UI().IsExistActive(UIType::TapToStart));
    EXPECT_GT(e.run.mixer.CountPlays("Sounds/Noize"), noise);  // the opening's machine noise
}

// One row of the table: the keys added to the save and what the ending they lead to must show. The
// picture is a name without its folder, and two endings may share one.
struct Reached {
    EndingType ending;
    Keys save;
    const char* picture;
    const char* title;
    bool review;
};

TEST(EndingScene, EverySaveReachesItsEndingWithItsPictureTitleAndUnlock) {
    // Later endings need earlier ones in the save. ED_ComeWithMe gets 2, 3 and 5, ED_GoToFuture
    // also 6, and ED_ChangeTheWorld 0 to 7.
    const Keys unlocked235 = {{"EndingKey_2", 1}, {"EndingKey_3", 1}, {"EndingKey_5", 1}};
    Keys unlocked2356 = unlocked235;
    unlocked2356.push_back({"EndingKey_6", 1});
    Keys allButTheLast;
    for (int i = 0; i <= 7; ++i) allButTheLast.push_back({"EndingKey_" + std::to_string(i), 1});
    // Takes the first list by value, so the shared unlock lists stay as they are for the other
    // rows.
    auto with = [](Keys keys, const Keys& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const Reached cases[] = {
        {EndingType::ED_Change, {{"ItemKey_I_Dog", 1}}, "ED_02", "The Forest Hunter", false},
        {EndingType::ED_Eaten, {}, "ED_03", "Visitors in the Night", false},
        {EndingType::ED_Dispair, {{"ItemKey_I_Gas", 6}}, "ED_04", "Into the Mist", false},
        {EndingType::ED_FindPeople,
         {{"ItemKey_I_Gas", 6}, {"ItemKey_I_Game", 16}, {"EventFrag_F_Communication", 1}},
         "ED_02",
         "Beyond the Static",
         true},
        {EndingType::ED_Living,
         {{"ItemKey_I_Gas", 6}, {"ItemKey_I_Game", 16}},
         "ED_06",
         "A Home in the Ruins",
         true},
        {EndingType::ED_ComeWithMe, with(unlocked235, {{"ItemKey_I_Cake", 24}, {"ItemKey_I_Dog", 1}}),
         "ED_07", "Come With Me", true},
        {EndingType::ED_GoToFuture, with(unlocked2356, {{"ItemKey_I_Cake", 30}, {"ItemKey_I_Dog", 1}}),
         "ED_08", "For Those Who Come After", true},
        {EndingType::ED_ChangeTheWorld, allButTheLast, "ED_09", "The Day the World Turned", true},
    };
    for (const Reached& c : cases) {
        SCOPED_TRACE(EnumName(c.ending));
        // The save already stands at 10000 EXP, so the ending starts by itself, without a send.
        Ending e(1000, 10000, c.save);
        e.run.Run(0.5f);
        ASSERT_TRUE(e.Scene().Started());
        EXPECT_EQ(e.Scene().EndingType(), c.ending);
        EXPECT_EQ(e.Picture(), std::string("Images/Ending/") + c.picture);
        e.ReadThrough();
        // The key uses the enum value as it is, counted from 0.
        EXPECT_EQ(e.Stored("EndingKey_" + std::to_string(static_cast<int>(c.ending))), 1);
        EXPECT_EQ(e.Scene().ReviewRequests(), c.review ? 1 : 0);
    }
    // The title card, looked at before the final tap.
    for (const Reached& c : cases) {
        SCOPED_TRACE(EnumName(c.ending));
        // A second session, because ReadThrough has already tapped the title card of the first one
        // away.
        Ending e(1000, 10000, c.save);
        // The card is tested for before any tap, so the loop stops with it on screen. Tapping just
        // the complete pages keeps a stray tap from closing it.
        for (int i = 0; i < 1200 && !e.Scene().WaitingForTap(); ++i) {
            if (e.run.session->TalkState().pageComplete) e.run.Tap();
            e.run.Run(0.1f);
        }
        EXPECT_EQ(e.TitleText(),
                  "Ending No." + std::to_string(static_cast<int>(c.ending) + 1) + "\n" + c.title);
    }
}

TEST(EndingScene, GivingUpPlaysTheSilentPlatformWithoutAReviewAndUnlocksIt) {
    Ending e(1000, 0);
    scene_test::FinishVisitTalk(e.run);
    // Started directly, as giving up does not depend on EXP. With false the ending counts: both
    // its key and the loop number reach the save.
    e.Scene().StartEnding(EndingType::ED_GameOver, false);
    e.run.Run(0.2f);
    EXPECT_EQ(e.Picture(), "Images/Ending/ED_01");
    e.ReadThrough();
    EXPECT_EQ(e.Stored("EndingKey_0"), 1);
    EXPECT_EQ(e.Stored("PrefKey_2"), 1);
    EXPECT_EQ(e.Scene().ReviewRequests(), 0);
}

// The camera turns away from the station to the ending's picture: the station must not
// grow to cover a view it is not in (its raster reached 3650 x 6489 pixels, 95 MB).
TEST(EndingScene, TheStationKeepsItsSizeWhileTheCameraIsOnTheEndingPicture) {
    Ending e(1000, 0);
    scene_test::FinishVisitTalk(e.run);
    tp::GameObject* station = e.run.session->Scene().Find("Background");
    ASSERT_NE(station, nullptr);
    // Taken while the camera is on the station, as the size that must come back afterwards.
    const float before = station->transform().localScale.x;
    e.Scene().StartEnding(EndingType::ED_GameOver, false);
    e.run.Run(0.5f);
    // The station's scale proves nothing unless the camera has really left it, so the test stops
    // here otherwise.
    ASSERT_FLOAT_EQ(tp::Camera::Main(e.run.session->Scene())->transform().position().x,
                    e.Scene()._BG_Img->transform().position().x);
    EXPECT_FLOAT_EQ(station->transform().localScale.x, 1.0f);
    // The picture may grow to cover the view but must not shrink below its own size.
    EXPECT_GE(e.Scene()._BG_Img->transform().localScale.x, 1.0f);
    e.ReadThrough();
    // Gives the camera's return and the station's resizing time to happen before the scale is
    // compared.
    e.run.Run(1.0f);
    EXPECT_FLOAT_EQ(station->transform().localScale.x, before);
}

TEST(EndingScene, AMissingTextShowsTheTitleAtOnceAndAnUnknownEndingShowsTheFirstPicture) {
    Ending e(1000, 0);
    scene_test::FinishVisitTalk(e.run);
    tp::LogCapture log;
    // No ending has this value. It gives the text key 42Text and, counted from 1, the number 43 on
    // the card.
    const auto unknown = static_cast<EndingType>(42);
    e.Scene().StartEnding(unknown, false);
    EXPECT_EQ(e.Picture(), "Images/Ending/ED_01");
    EXPECT_TRUE(log.Contains("The ending text 42Text is missing"));
    e.run.Run(2.0f);
    EXPECT_TRUE(e.Scene().WaitingForTap());
    // Searching backwards from position 0 tests just the start of the text; the title after the
    // line break is left open.
    EXPECT_EQ(e.TitleText().rfind("Ending No.43\n", 0), 0u);
    // Without pages the title card is the one tap left.
    EXPECT_EQ(e.ReadThrough(), 1);
    EXPECT_FALSE(e.Scene().Started());
    EXPECT_TRUE(e.run.UI().IsExistActive(UIType::TapToStart));
}

TEST(EndingScene, AMissingPictureLeavesTheBackgroundEmptyAndTheEndingGoesOn) {
    tp::test::TempFolder empty;  // an asset folder without pictures
    // Must outlive the scene, which gets a pointer to it through the options, so it is declared
    // first.
    tp::Resources resources(empty.path());
    tp::test::TestSceneOptions options;
    options.resources = &resources;
    options.controller = tp::test::ControllerOf<tp::test::QuietController>();
    tp::test::TestScene t(std::move(options));
    t.Frame(0.1f);
    // The empty folder has no talks either, so the English ones are read from the real assets and
    // loaded by hand; without them the story would be skipped.
    const auto talks = tp::ReadWholeFile(std::filesystem::path(TP_ASSETS_DIR) / "Talk/EN.json");
    ASSERT_TRUE(talks.has_value());
    ASSERT_TRUE(t.Param().TalkDataManager->LoadTalkDataText(*talks, "EN"));
    EndingSceneController& ending = *t.Param().EndingSceneController;

    // The capture begins just before StartEnding, so other pictures missed while the scene was
    // built are not counted.
    tp::LogCapture log;
    ending.StartEnding(EndingType::ED_Eaten, false);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Ending picture Images/Ending/ED_03 not found"), 1);
    EXPECT_EQ(ending._BG_Img->sprite, "");
    // The story still types and turns: a tap every half second reads it to its end.
    for (int i = 0; i < 400 && ending.Started(); ++i) {
        // These taps do not ask whether a page is waiting. The limit of 400 rounds is 200 s of
        // game time.
        t.scene.Input().mouseDown = t.scene.Input().mouseHeld = true;
        t.Frame(0.25f);
        t.scene.Input().mouseHeld = false;
        t.scene.Input().mouseUp = true;
        t.Frame(0.25f);
    }
    EXPECT_FALSE(ending.Started());
    EXPECT_TRUE(t.Param().DataManager->GetEndingIsUnLocked(EndingType::ED_Eaten));
}

// The list as the menu opens it, after `frames` of its appear animation.
PanelEndingListCR& OpenList(Ending& e) {
    auto* list = dynamic_cast<PanelEndingListCR*>(e.run.UI().ShowUI(UIType::EndingList));
    EXPECT_NE(list, nullptr);
    // Colours and scroll position are read after this wait, when the list has had time to appear.
    e.run.Run(0.6f);
    return *list;
}

TEST(EndingList, CountsCoversAndThanksFollowTheUnlockedEndings) {
    struct Case {
        std::vector<int> unlocked;
        const char* count;
        bool thanks;
    };
    const Case cases[] = {
        {{}, "0/9", false}, {{0, 2, 5}, "3/9", false}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}, "9/9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each unlocked number becomes a key of its own, so {0, 2, 5} writes three keys and must
        // be counted as 3/9.
        Keys keys;
        for (int j : c.unlocked) keys.push_back({"EndingKey_" + std::to_string(j), 1});
        Ending e(1000, 0, keys);
        scene_test::FinishVisitTalk(e.run);
        PanelEndingListCR& list = OpenList(e);
        EXPECT_EQ(list._TextUnlockCount->text, c.count);
        // The thanks are hidden by their alpha, not by turning the object off, and show just when
        // all nine are unlocked.
        EXPECT_FLOAT_EQ(list._TextThanks->color.a, c.thanks ? 1.0f : 0.0f);
        ASSERT_EQ(list.Buttons.size(), 9u);
        for (int j = 0; j < 9; ++j) {
            const bool open = std::find(c.unlocked.begin(), c.unlocked.end(), j) != c.unlocked.end();
            const ButtonEndingListCR& row = *list.Buttons[static_cast<size_t>(j)];
            const auto type = static_cast<EndingType>(j);
            // The row's object name is also the name under which FindTapTarget finds it in the
            // replay test.
            EXPECT_EQ(row.gameObject().name(), "Ending_" + std::string(EnumName(type)));
            // The cover and the title are opposites: one is fully visible when the other is fully
            // transparent.
            EXPECT_FLOAT_EQ(row.ImageDisable->color.a, open ? 0.0f : 1.0f);
            EXPECT_FLOAT_EQ(row.TextTitle->color.a, open ? 1.0f : 0.0f);
            if (open) {
                EXPECT_EQ(row.TextNo->text, "Ending No." + std::to_string(j + 1));
                EXPECT_EQ(row.TextTitle->text, e.Data().GetEndingTitle(type));
            }
            // Transparency alone would leave a locked row tappable, so its button has to be
            // disabled as well.
            EXPECT_EQ(row.Button->interactable, open);
        }
    }
}

TEST(EndingList, AReplaySavesNothingAndComesBackToTheListWhereItWas) {
    Keys keys;
    for (int j = 0; j <= 8; ++j) keys.push_back({"EndingKey_" + std::to_string(j), 1});
    Ending e(1000, 500, keys);
    scene_test::FinishVisitTalk(e.run);
    PanelEndingListCR& list = OpenList(e);
    // The row tapped below is the last of the nine, so the list has to be at its end for it to be
    // within reach.
    list.ScrollRect->SetVerticalNormalizedPosition(0.0f);  // scrolled to the bottom
    e.run.Run(0.3f);
    // Read after the frames above, so that it is the settled position and not the one asked for.
    const float scrolled = list.ScrollRect->verticalNormalizedPosition();
    // Writes out what is pending, so that a later difference in the bytes can come only from the
    // replay.
    e.run.session->SaveNow();
    const std::string before = FileBytes(e.run.SaveFile());

    const auto row = e.run.session->FindTapTarget("Ending_ED_ChangeTheWorld");
    ASSERT_TRUE(row.has_value());
    // The point is flipped from the session's y to the mouse's, as in ReadThrough.
    e.run.TapAt({row->x, 640.0f - row->y});
    ASSERT_TRUE(e.Scene().Started());
    EXPECT_TRUE(e.Scene().FromEndingListScene());
    EXPECT_EQ(e.Scene().EndingType(), EndingType::ED_ChangeTheWorld);
    e.ReadThrough();
    e.run.Run(0.8f);
    // Comparing the whole file also covers keys that no check names, such as the loop count.
    EXPECT_EQ(FileBytes(e.run.SaveFile()), before);
    EXPECT_EQ(e.Scene().ReviewRequests(), 0);
    EXPECT_EQ(e.run.Showing(), std::vector<UIType>{UIType::EndingList});
    EXPECT_NEAR(list.ScrollRect->verticalNormalizedPosition(), scrolled, 0.01f);
    // The value in memory has to survive too, as a reset there would reach the file at the next
    // save.
    EXPECT_EQ(e.Data().GetEXP(), 500);

    // Back from the list: the main screen and its music.
    const int music = e.run.mixer.CountPlays("Sounds/BGM1");
    const auto back = e.run.session->FindTapTarget("ButtonEndingListBack");
    ASSERT_TRUE(back.has_value());
    e.run.TapAt({back->x, 640.0f - back->y});
    e.run.Run(0.8f);
    EXPECT_FALSE(e.run.UI().IsExistActive(UIType::EndingList));
    EXPECT_TRUE(e.run.Shown<UIBase>(UIType::MainGuages) != nullptr);
    EXPECT_EQ(e.run.mixer.CountPlays("Sounds/BGM1"), music + 1);
}

// One row of the table: the save keys and the language, then every text the panel must show. A
// dash stands for a block with nothing to tell, and question marks for the title of a locked
// ending.
struct Hint {
    const char* what;
    Keys save;
    int language;
    const char* nowNo;
    const char* nowTitle;
    bool isNew;
    const char* possibleNo;
    const char* possibleTitle;
    const char* conditions;
    const char* flags;
};

TEST(EndingHint, ThePanelTellsWhereTheRunIsHeading) {
    // The first block is the ending the run would reach now. If that one is already unlocked, the
    // second block gives the first locked one, passing over No.1: with keys 2 and 3 set it is
    // No.2, although key 0 is not set. In the rows below, a met condition is blue and an unmet one
    // red. Raised flags follow the order of the flags, not of the save: the feast is stored first
    // but listed second.
    const Hint cases[] = {
        {"the run's ending is still locked", {}, 10, "No.3", "?????", true, "-", "-", "-", "Nothing yet"},
        {"its ending is seen: the first still locked one",
         {{"EndingKey_2", 1}, {"EndingKey_3", 1}},
         10,
         "No.3",
         "Visitors in the Night",
         false,
         "No.2",
         "?????",
         "Not much love <color=blue>[2400%]</color>\nHas a dog <color=red>[0%]</color>",
         "Nothing yet"},
        {"seven weapons give a negative ratio, unlimited",
         {{"EndingKey_1", 1}, {"EndingKey_3", 1}, {"ItemKey_I_Gas", 7}},
         10,
         "No.4",
         "Into the Mist",
         false,
         "No.3",
         "?????",
         "Barely defended <color=red>[-200%]</color>",
         "Nothing yet"},
        {"two raised flags, in flag order",
         {{"EndingKey_2", 1},
          {"EndingKey_3", 1},
          {"EventFrag_F_FoodComplete", 1},
          {"EventFrag_F_LetterPen", 1}},
         10,
         "No.3",
         "Visitors in the Night",
         false,
         "No.2",
         "?????",
         "Not much love <color=blue>[1400%]</color>\nHas a dog <color=red>[0%]</color>",
         "The first letter\nThe feast"},
        {"in Japanese",
         {{"EndingKey_2", 1}, {"EndingKey_3", 1}},
         22,
         "No.3",
         "夜の訪問者",
         false,
         "No.2",
         "?????",
         "愛情が足りない <color=blue>[2400%]</color>\n犬といっしょ <color=red>[0%]</color>",
         "まだ何もない"},
        {"in Japanese, seven weapons",
         {{"EndingKey_1", 1}, {"EndingKey_3", 1}, {"ItemKey_I_Gas", 7}},
         22,
         "No.4",
         "霧のむこうへ",
         false,
         "No.3",
         "?????",
         "身を守る道具が少ない <color=red>[-200%]</color>",
         "まだ何もない"},
    };
    for (const Hint& c : cases) {
        SCOPED_TRACE(c.what);
        // Language 22 reads the Japanese texts and 10 the English ones, so the same save is
        // checked in both.
        Ending e(1000, 0, c.save, c.language);
        scene_test::FinishVisitTalk(e.run);
        auto* hint = dynamic_cast<PanelEndingHintCR*>(e.run.UI().ShowUI(UIType::EndingHint));
        ASSERT_NE(hint, nullptr);
        hint->Init();  // as the menu does
        e.run.Run(0.5f);
        EXPECT_EQ(hint->NowEnding->TextNo->text, c.nowNo);
        EXPECT_EQ(hint->NowEnding->TextTitle->text, c.nowTitle);
        // The marker goes with the question marks: it is on just while the run's ending is still
        // locked.
        EXPECT_EQ(hint->NowEnding->NewMarker->activeSelf(), c.isNew);
        EXPECT_EQ(hint->PossibleEnding->TextNo->text, c.possibleNo);
        EXPECT_EQ(hint->PossibleEnding->TextTitle->text, c.possibleTitle);
        EXPECT_EQ(hint->PossibleEnding->TextCondition->text, c.conditions);
        EXPECT_EQ(hint->TextFlags->text, c.flags);
        // In every case the panel must offer a way out.
        EXPECT_TRUE(e.run.session->FindTapTarget("ButtonHintBack").has_value());
    }
}

}  // namespace
