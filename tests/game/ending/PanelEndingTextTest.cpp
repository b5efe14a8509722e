#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.hpp"
#include "game/ending/PanelEndingTextCR.hpp"
#include "game/views/UIManager.hpp"
#include "support/TestScene.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The ending text panel alone on the game's scene, its appear animation played,
// holding two pages of 40 characters.
struct TextPanel {
    tp::test::TestScene t{[] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        return options;
    }()};
    PanelEndingTextCR* panel = nullptr;
    int finished = 0;

    TextPanel() {
        t.Frame(kFrame);
        panel = dynamic_cast<PanelEndingTextCR*>(t.objects.ui->ShowUI(UIType::EndingText));
        panel->set_FinishedAction([this] { ++finished; });
        panel->Reset();
        panel->_textList =
            NewPageList({std::make_shared<Page>(std::string(40, 'a'), FukidashiEventType::EV_Nothing),
                         std::make_shared<Page>(std::string(40, 'b'), FukidashiEventType::EV_Nothing)});
        for (int i = 0; i < 120 && !panel->_touchEnable; ++i) t.Frame(kFrame);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) t.Frame(kFrame);
    }
    void Tap() {
        t.scene.Input().mouseDown = t.scene.Input().mouseHeld = true;
        t.Frame(kFrame);
        t.scene.Input().mouseHeld = false;
        t.scene.Input().mouseUp = true;
        t.Frame(kFrame);
    }
    size_t Shown() const { return panel->TextMain->text.size(); }
};

TEST(PanelEndingText, APageTypesInTwoSecondsATapCompletesItAndTheNextTurnsIt) {
    TextPanel p;
    ASSERT_TRUE(p.panel->_touchEnable);  // the first page started once the panel had appeared
    EXPECT_EQ(p.panel->currentPage, 1);
    EXPECT_FLOAT_EQ(p.panel->timeUntilDisplay, 2.0f);
    p.Run(1.0f);
    EXPECT_NEAR(static_cast<double>(p.Shown()), 20.0, 2.0);
    EXPECT_FALSE(p.panel->IsCompleteDisplayText());

    p.Tap();  // the whole page at once
    EXPECT_EQ(p.panel->TextMain->text, std::string(40, 'a'));
    EXPECT_EQ(p.panel->currentPage, 1);
    p.Tap();  // the next page
    EXPECT_EQ(p.panel->currentPage, 2);
    EXPECT_LT(p.Shown(), 40u);
    EXPECT_EQ(p.finished, 0);

    p.Run(2.5f);
    EXPECT_EQ(p.panel->TextMain->text, std::string(40, 'b'));
    p.Tap();
    EXPECT_EQ(p.finished, 1);  // the last page read: the finish callback, once
    p.Tap();
    p.Tap();
    EXPECT_EQ(p.finished, 1);
    EXPECT_EQ(p.panel->TextMain->text, std::string(40, 'b'));
}

TEST(PanelEndingText, TheTypingSoundPlaysOncePerFrameInWhichTheTextGrows) {
    TextPanel p;
    p.Run(0.1f);
    // Slow frames: five characters appear in each, and each such frame sounds once.
    int grew = 0;
    const int before = p.t.mixer.CountPlays("Sounds/Text");
    int last = p.panel->lastUpdateCharacter;
    for (int i = 0; i < 12; ++i) {
        p.t.Frame(0.25f);
        if (p.panel->lastUpdateCharacter != last) ++grew;
        last = p.panel->lastUpdateCharacter;
    }
    EXPECT_EQ(p.panel->TextMain->text, std::string(40, 'a'));
    EXPECT_EQ(p.t.mixer.CountPlays("Sounds/Text") - before, grew);
    EXPECT_LE(grew, 9);  // not once per character
}

}  // namespace
