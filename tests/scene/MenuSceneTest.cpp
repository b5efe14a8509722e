// The menu and its panels in the real scene: what each button does, the stored
// settings, the language and colour choices, the back key and the links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Random.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/SisonCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/PanelChangeColorCR.hpp"
#include "game/views/PanelContactCR.hpp"
#include "game/views/PanelLanguageCR.hpp"
#include "game/views/PanelSettingCR.hpp"
#include "game/views/WebLinks.hpp"

namespace {

using scene_test::SceneRun;
using scene_test::TalkId;

// False for an empty list as well, so a blank screen shows no view.
bool Has(const std::vector<UIType>& views, UIType type) {
    for (UIType t : views)
        if (t == type) return true;
    return false;
}

// A returning player on the main screen, his visit talk read; taps go where a
// script's "tap @NAME" would.
struct Menu {
    // Declared before the run so that it is destroyed after it: the scene's services keep a
    // pointer to it.
    tp::ScriptedRandom random;
    SceneRun run;

    // The save written here has 5000 HP, full-length EN of 10000, 500 money and no loops. With
    // prepared set, the save folder is left as it is.
    explicit Menu(int deviceLanguage = 10, bool prepared = false) {
        if (!prepared) scene_test::PrepareReturningSave(run, 5000, 0, 10000, 500, 0);
        Start(deviceLanguage);
    }
    void Start(int deviceLanguage = 10) {
        run.Start(nullptr, deviceLanguage);
        run.session->Scene().MutableServices().random = &random;
        scene_test::AddStandInViews(run);
        AddStandIn(UIType::EndingList);
        AddStandIn(UIType::EndingHint);
        scene_test::FinishVisitTalk(run);
    }
    // Starts again on the same save folder, so what the first session stored is what the second
    // one reads. Values still queued in random stay there, since it belongs to Menu.
    void Restart(int deviceLanguage = 10) {
        run.Stop();
        Start(deviceLanguage);
    }
    // The ending list and hints come from their own views; plain ones stand in until then.
    void AddStandIn(UIType type) {
        // A type that already has a template is left alone, so a real view is not doubled and
        // repeated calls add nothing.
        for (const ViewTemplate& t : run.UI().Prefabs)
            if (t.UIType == type) return;
        run.UI().Prefabs.push_back(scene_test::detail::StandIn<UIBase>(type));
    }

    DataManager& Data() { return *run.session->Objects().data; }
    bool Showing(UIType type) { return Has(run.Showing(), type); }

    // Taps the element by name, then lets its views come and go.
    void Tap(const std::string& name) {
        // The assertion leaves only this helper, not the test that called it: after a missing
        // target the test goes on without the tap.
        const auto point = run.session->FindTapTarget(name);
        ASSERT_TRUE(point) << name << " is not there to tap";
        // The target is in canvas units with y down and the input wants y up: a y of 132 becomes
        // 508.
        run.input.mousePosition = {point->x, 640.0f - point->y};
        run.input.mouseDown = run.input.mouseHeld = true;
        run.Frame();
        run.input.mouseHeld = false;
        run.input.mouseUp = true;
        run.Frame();
        run.Run(0.5f);
    }
    void Escape() {
        run.input.escapePressed = true;
        run.Frame();
        run.Run(0.5f);
    }
    // Counts from the last ClearEvents, or from the start of the run if there was none.
    int ButtonSounds() const { return run.mixer.CountPlays("Sounds/Button"); }

    // Use only while the settings are showing, since the result of Shown is dereferenced
    // unchecked. The two status helpers below depend on the same.
    PanelSettingCR& Settings() { return *run.Shown<PanelSettingCR>(UIType::Setting); }
    // Position 0 is the ads switch and 1 the fast recovery one, in the order of the panel's
    // _Button list.
    std::string StatusText(int position) {
        return Settings()._Button[position]->gameObject().GetComponentInChildren<tp::Text>(true)->text;
    }
    tp::Color StatusColor(int position) {
        return Settings()._Button[position]->gameObject().GetComponentInChildren<tp::Text>(true)->color;
    }
    std::string Head() { return run.session->Objects().sison->SisonHead->sprite; }
    std::string Body() { return run.session->Objects().sison->SisonBody->sprite; }
};

const tp::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const tp::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

TEST(MenuPanels, TheMenuButtonOpensTheMenuAndClearsTheBubblesAndTheRewardButton) {
    Menu m;
    // Put up by hand, so that opening the menu has a reward button to clear away.
    m.run.UI().ShowUI(UIType::ButtonReward);
    m.run.Run(0.5f);
    m.run.mixer.ClearEvents();
    m.Tap("ButtonMenuOpen");
    EXPECT_TRUE(m.Showing(UIType::Menu));
    EXPECT_FALSE(m.Showing(UIType::ButtonReward));
    EXPECT_EQ(m.ButtonSounds(), 1);
    m.Tap("ButtonMenuClose");
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::Menu));
    EXPECT_TRUE(m.Showing(UIType::MainGuages));
}

TEST(MenuPanels, HintAndContactHideTheMenuWhileTheEndingListOpensOverIt) {
    struct Case {
        const char* button;
        UIType opens;
        bool menuStays;
    };
    const Case cases[] = {
        {"ButtonEndingList", UIType::EndingList, true},
        {"ButtonHint", UIType::EndingHint, false},
        {"ButtonContact", UIType::Contact, false},
    };
    // A new game for each case, because two of the three taps close the menu that the next case
    // needs.
    for (const Case& c : cases) {
        Menu m;
        m.Tap("ButtonMenuOpen");
        m.Tap(c.button);
        EXPECT_TRUE(m.Showing(c.opens)) << c.button;
        EXPECT_EQ(m.Showing(UIType::Menu), c.menuStays) << c.button;
        EXPECT_TRUE(m.Showing(UIType::MainGuages)) << c.button;  // the main screen stays under them
    }
}

TEST(MenuPanels, AdsOffPressedTwiceReadsOnInBlueThenOffInRedAndEndsWhereItStarted) {
    Menu m;
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    EXPECT_EQ(m.run.Showing(), std::vector<UIType>{UIType::Setting});  // every other view hides
    EXPECT_EQ(m.StatusText(0), "OFF");
    EXPECT_EQ(m.StatusColor(0), kRed);

    m.Tap("ButtonADOff");
    EXPECT_EQ(m.StatusText(0), "ON");
    EXPECT_EQ(m.StatusColor(0), kBlue);
    // The file is opened afresh while the game runs, so a value held only in memory would not
    // pass.
    EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("AD_Setting"), 1);  // saved at once

    m.Tap("ButtonADOff");
    EXPECT_EQ(m.StatusText(0), "OFF");
    EXPECT_EQ(m.StatusColor(0), kRed);
    // The default of -1 tells a stored 0 from a missing key: switching off must write the 0, not
    // drop the entry.
    EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("AD_Setting", -1), 0);
    EXPECT_EQ(m.StatusText(1), "OFF");  // the other switch is untouched

    m.Tap("ButtonSettingBack");
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::Setting));
    EXPECT_TRUE(m.Showing(UIType::MainGuages));
    EXPECT_TRUE(m.Showing(UIType::MenuOpen));
}

TEST(MenuPanels, TheSettingsAndTheContactPanelAlwaysOpenAtTheirTop) {
    Menu m;
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    tp::ScrollRect& settings = *m.Settings().ScrollRect;
    settings.SetVerticalNormalizedPosition(0.0f);  // scrolled to the privacy link
    m.Tap("ButtonPrivacy");
    // The whole list of opened links is compared, so a second opening by the same tap would fail
    // too.
    EXPECT_EQ(m.run.session->OwnLinks().Opened(),
              std::vector<std::string>{std::string(WebLinks::PrivacyPolicyLink)});
    m.Tap("ButtonSettingBack");
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    // The scroll position was left at 0, the bottom, so a 1 here can only come from the panel
    // being opened again.
    EXPECT_FLOAT_EQ(m.Settings().ScrollRect->verticalNormalizedPosition(), 1.0f);

    m.Tap("ButtonSettingBack");
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonContact");
    auto* contact = m.run.Shown<PanelContactCR>(UIType::Contact);
    ASSERT_NE(contact, nullptr);
    // The content is moved directly, 40 units off its place, and not through the normalised
    // position.
    contact->ScrollRect->content->SetAnchoredPosition({0.0f, 40.0f});
    m.Tap("ButtonContactBack");
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonContact");
    EXPECT_FLOAT_EQ(contact->ScrollRect->content->anchoredPosition().y, 0.0f);
}

TEST(MenuPanels, FastRecoveryIsStoredAndSetsTheRecoveryRateAtOnce) {
    Menu m;
    // Lowered from the 10000 of the save, so that a gain of 1670 has room to show.
    m.Data().SetEN(1000);
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Tap("ButtonInfinity");
    EXPECT_EQ(m.StatusText(1), "ON");
    EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("INFINITY_Setting"), 1);
    m.Tap("ButtonSettingBack");
    m.run.clock.Advance(600.0);
    // The clock has jumped ahead by 600 seconds; these frames give the game the chance to take
    // that time up.
    m.run.Run(10.5f);
    // Ten steps of 167, so 1000 becomes 2670.
    EXPECT_EQ(m.Data().GetEN(), 1000 + 10 * 167);
}

TEST(MenuPanels, TheLinksGoToTheProjectsPages) {
    Menu m;
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonOtherGames");
    EXPECT_TRUE(m.Showing(UIType::Menu));  // the menu stays
    m.Tap("ButtonContact");
    m.Tap("ButtonSocial");
    m.Tap("ButtonBlog");
    const std::vector<std::string> expected{std::string(WebLinks::OtherGamesLinkAndroid),
                                            std::string(WebLinks::ContactSocialLink),
                                            std::string(WebLinks::ContactBlogLink)};
    // Compared in the order of the taps. ButtonContact lies between them and must add no link of
    // its own.
    EXPECT_EQ(m.run.session->OwnLinks().Opened(), expected);
}

// The colour panel: the arrows wrap around, his clothes follow at once, back saves
// the colour and he talks about it.
TEST(ColourPanel, TheArrowsWrapAroundAndDressHimAtOnce) {
    Menu m;
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Tap("ButtonChangeColor");
    auto* panel = m.run.Shown<PanelChangeColorCR>(UIType::ChangeColor);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m.run.Showing(), std::vector<UIType>{UIType::ChangeColor});
    EXPECT_EQ(panel->NowColor(), SisonColorType::Blue);
    EXPECT_EQ(panel->_ColorText->text, "Blue");

    // One step left of blue, the starting colour, goes round the end to purple.
    m.Tap("ButtonColorLeft");
    EXPECT_EQ(panel->NowColor(), SisonColorType::Purple);
    EXPECT_EQ(m.Head(), "Images/Sison/Head_Purple");
    // Twelve steps right are one full circle and must end on the same colour. The handler is
    // called directly, which spares the half second a tap would take.
    for (int i = 0; i < 12; ++i) panel->RightButtonPushed();
    EXPECT_EQ(panel->NowColor(), SisonColorType::Purple);

    // The names are the string table's, drawn in the colour.
    struct Case {
        int steps;  // right from purple
        const char* name;
        tp::Color color;
        const char* head;
    };
    // The name on the panel and the one in the sprite path differ here, as with Moss Green and
    // Head_DarkGreen, so neither can be worked out from the other.
    const Case cases[] = {
        {8, "Moss Green", {0.0f, 0.35f, 0.09f, 1.0f}, "Images/Sison/Head_DarkGreen"},
        {3, "Magenta", {1.0f, 0.0f, 1.0f, 1.0f}, "Images/Sison/Head_Pink"},
        {8, "Brown", {0.62f, 0.13f, 0.0f, 1.0f}, "Images/Sison/Head_Brawn"},
    };
    for (const Case& c : cases) {
        // The panel is not put back between cases, so each count goes on from the last colour: 8
        // from purple, 3 from there, then 8 more. Brown is thus 19 steps from purple, or 7 after a
        // full circle.
        for (int i = 0; i < c.steps; ++i) panel->RightButtonPushed();
        EXPECT_EQ(panel->_ColorText->text, c.name);
        EXPECT_EQ(panel->_ColorText->color, c.color) << c.name;
        EXPECT_EQ(m.Head(), c.head);
    }
    EXPECT_EQ(m.Data().SisonColor(), SisonColorType::Blue);  // nothing is kept before back
}

TEST(ColourPanel, BackKeepsTheColourAndYellowGetsItsCurryTalk) {
    struct Case {
        int curries;
        const char* talk;
    };
    // The item count picks the talk: with no curry sent it is Yellow1, with one it is Yellow0.
    for (const Case& c : {Case{0, "Yellow1"}, Case{1, "Yellow0"}}) {
        Menu m;
        // The curries are counted before the panel is opened, since the talk is chosen when the
        // panel closes.
        for (int i = 0; i < c.curries; ++i) m.Data().IncreaseItemCount(ItemType::I_Curry);
        m.Tap("ButtonMenuOpen");
        m.Tap("ButtonSetting");
        m.Tap("ButtonChangeColor");
        // Yellow is one step right of blue and is stored as 1, the value read from the save below.
        m.Tap("ButtonColorRight");
        m.Tap("ButtonColorBack");
        EXPECT_EQ(TalkId(m.run), c.talk);
        EXPECT_TRUE(m.Showing(UIType::ButtonSkip));
        EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("Sison_Color"), 1);
        scene_test::TapThroughTalk(m.run, c.talk);
        m.run.Run(0.5f);
        EXPECT_TRUE(m.Showing(UIType::MainGuages)) << c.talk;  // his talk ends in the main screen
    }
}

TEST(ColourPanel, TheKeptColourIsHisAtTheNextStart) {
    Menu m;
    // Queued before the taps to settle which red talk comes after the panel: a 1 gives Red1.
    m.random.Push(1);
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Tap("ButtonChangeColor");
    m.Tap("ButtonColorRight");
    // The second step: blue, yellow, red.
    m.Tap("ButtonColorRight");
    m.Tap("ButtonColorBack");
    EXPECT_EQ(TalkId(m.run), "Red1");
    // The talk is still running at this point, so the colour must be in the save without the talk
    // being read to its end.
    m.Restart();
    EXPECT_EQ(m.Head(), "Images/Sison/Head_Red");
    EXPECT_EQ(m.Body(), "Images/Sison/Body_Red");
}

TEST(ColourPanel, ADamagedColourStartsThePanelFromBlueWithOneLogLine) {
    Menu m;
    // The session is ended before its save is edited, so that it cannot write its own values over
    // the damaged one.
    m.run.Stop();
    {
        auto store = tp::PrefsStore::OpenFile(m.run.SaveFile());
        store->SetInt("Sison_Color", 57);
        store->Save();
    }
    // Set up before the start, so that a warning written while the save is loaded is caught as
    // well.
    tp::LogCapture log;
    // Start and not Restart, because the run was already stopped for the edit.
    m.Start();
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Tap("ButtonChangeColor");
    EXPECT_EQ(m.run.Shown<PanelChangeColorCR>(UIType::ChangeColor)->NowColor(), SisonColorType::Blue);
    EXPECT_EQ(m.Head(), "Images/Sison/Head_Blue");
    // Exactly one line, although both his clothes and the panel need the colour.
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "57"), 1);
}

// The language panel.
TEST(LanguagePanel, AFrenchDeviceFirstOpeningTurnsEnglishOnAndStoresIt) {
    Menu m(tp::SystemLanguage::French);
    // The language is set without confirming it, so the panel's first opening is free to replace
    // it.
    m.Data().set_Language(tp::SystemLanguage::Japanese);  // whatever was there before
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonLanguage");
    auto* panel = m.run.Shown<PanelLanguageCR>(UIType::Language);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m.run.Showing(), std::vector<UIType>{UIType::Language});
    EXPECT_TRUE(panel->ToggleEN->isOn());
    EXPECT_FALSE(panel->ToggleJP->isOn());
    // Opening the panel is enough to store English; no toggle or OK button has been tapped.
    EXPECT_EQ(m.Data().Language(), tp::SystemLanguage::English);
    // Still unconfirmed: only closing with OK sets this, as the Japanese test below shows.
    EXPECT_FALSE(m.Data().FirstLanguageSetting());
}

TEST(LanguagePanel, AConfirmedLanguageIsShownAndNotOverwrittenByTheDevices) {
    Menu m(tp::SystemLanguage::Japanese);
    m.Data().set_Language(tp::SystemLanguage::English);
    // Marks the language as confirmed. This is what keeps the Japanese device from turning the
    // other toggle on.
    m.Data().set_FirstLanguageSetting(true);
    m.run.mixer.ClearEvents();
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonLanguage");
    auto* panel = m.run.Shown<PanelLanguageCR>(UIType::Language);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ToggleEN->isOn());
    EXPECT_EQ(m.Data().Language(), tp::SystemLanguage::English);
    EXPECT_EQ(m.ButtonSounds(), 2);  // the two buttons; setting the toggles is silent
}

TEST(LanguagePanel, JapaneseConfirmedReloadsEveryTextAtOnceAndStaysForTheNextStart) {
    Menu m;
    // Makes sure the Japanese text is absent at first, so that finding it later proves the change.
    EXPECT_FALSE(m.run.Drawn("メニュー"));
    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonLanguage");
    m.Tap("ToggleJP");
    EXPECT_EQ(m.Data().Language(), tp::SystemLanguage::Japanese);  // stored before the close
    EXPECT_TRUE(m.run.Drawn("English"));
    m.Tap("ButtonLanguageOK");
    m.run.Run(0.5f);
    EXPECT_TRUE(m.Showing(UIType::MainGuages));
    auto store = tp::PrefsStore::OpenFile(m.run.SaveFile());
    // 22 is the stored number for Japanese.
    EXPECT_EQ(store->GetInt("Language"), 22);
    EXPECT_EQ(store->GetInt("FirstLanguageSetting"), 1);
    // Lets go of the save file before the game is driven further.
    store.reset();

    m.Tap("ButtonMenuOpen");
    EXPECT_TRUE(m.run.Drawn("メニュー"));
    EXPECT_TRUE(m.run.Drawn("設定"));
    EXPECT_FALSE(m.run.Drawn("Settings"));
    m.Tap("ButtonMenuClose");

    // The device now reports English, but the confirmed Japanese from the save must win.
    m.Restart(tp::SystemLanguage::English);
    m.Tap("ButtonMenuOpen");
    EXPECT_TRUE(m.run.Drawn("設定"));
}

TEST(LanguagePanel, ADamagedLanguageFollowsTheDeviceWithOneLogLine) {
    Menu m;
    m.run.Stop();
    {
        auto store = tp::PrefsStore::OpenFile(m.run.SaveFile());
        store->SetInt("Language", 34);
        // The language counts as confirmed, and still the device's is taken, since 34 is not
        // accepted as a language.
        store->SetInt("FirstLanguageSetting", 1);
        store->Save();
    }
    tp::LogCapture log;
    m.Start(tp::SystemLanguage::Japanese);
    // Read before any panel is opened: the replacement happens during the start.
    EXPECT_EQ(m.Data().Language(), tp::SystemLanguage::Japanese);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "language 34"), 1);
    m.Tap("ButtonMenuOpen");
    EXPECT_TRUE(m.run.Drawn("設定"));
}

// The back key closes the panel on top as its back button would.
TEST(BackKey, EscapeClosesThePanelOnTopWithItsSound) {
    Menu m;
    m.run.mixer.ClearEvents();
    const std::vector<UIType> mainScreen = m.run.Showing();
    m.Escape();  // nothing open: nothing happens
    EXPECT_EQ(m.run.Showing(), mainScreen);
    EXPECT_EQ(m.ButtonSounds(), 0);

    m.Tap("ButtonMenuOpen");
    m.Escape();
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::Menu));
    // One sound for the tap that opened the menu and one for the key that closed it.
    EXPECT_EQ(m.ButtonSounds(), 2);

    m.Tap("I_Water");
    // The sounds are cleared after the tap, so that the one counted below is the key's.
    m.run.mixer.ClearEvents();
    m.Escape();  // the item detail goes with its own back sound
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::ItemDetail));
    EXPECT_EQ(m.run.mixer.CountPlays("Sounds/Text"), 1);

    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Escape();  // as the settings' back: the main screen returns
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::Setting));
    EXPECT_TRUE(m.Showing(UIType::MainGuages));

    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonEndingList");
    m.Escape();  // the list goes as its back button would, back to the menu under it
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::EndingList));
    // This button is on the menu, so the tap works only if the menu is back after the ending list
    // closed.
    m.Tap("ButtonContact");
    m.Escape();  // the contact panel is over the menu's place: it goes, the rest stays
    EXPECT_FALSE(m.run.UI().IsExistActive(UIType::Contact));
    EXPECT_TRUE(m.Showing(UIType::MainGuages));

    m.Tap("ButtonMenuOpen");
    m.Tap("ButtonSetting");
    m.Tap("ButtonChangeColor");
    m.Tap("ButtonColorRight");
    m.Escape();  // as "This One": the colour is kept and he talks about it
    EXPECT_EQ(m.Data().SisonColor(), SisonColorType::Yellow);
    // No curry was sent in this game, so it is Yellow1, as when the panel's own button closes it.
    EXPECT_EQ(TalkId(m.run), "Yellow1");
}

}  // namespace
