#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "backend/Backend.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/ResultTextCR.hpp"
#include "game/views/ScrollViewController.hpp"
#include "scene/UiBuild.hpp"

namespace {

using scene_test::SceneRun;

bool Near(tp::Color a, tp::Color b, float tolerance = 0.1f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// The real drawing, headless, at one pixel per canvas unit. With TP_SCREENSHOT_DIR
// set, the pictures are also written there to be looked at.
class Pixels : public ::testing::Test {
protected:
    void SetUp() override {
        backend = scene_test::HeadlessBackend();
        ASSERT_NE(backend, nullptr);
    }
    tp::PixelImage Present(SceneRun& run, const char* name) {
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        if (const char* dir = std::getenv("TP_SCREENSHOT_DIR"))
            backend->Device().SaveScreenshot(
                (std::filesystem::path(dir) / (std::string(name) + ".png")).string());
        return backend->Device().Capture();
    }
    std::unique_ptr<tp::Backend> backend;
};

TEST_F(Pixels, TheBarsAndCirclesShowTheNumbers) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 650, 4200, 7000, 1230, 3);
    run.Start(&backend->Device());
    scene_test::FinishVisitTalk(run);
    run.Run(7.0f);
    const tp::PixelImage image = Present(run, "main_guages");
    const tp::Color hp = ui::style::GaugeHP;
    const tp::Color exp = ui::style::GaugeEXP;
    const tp::Color track = tp::Color::FromHex(0x3A3332);  // the drawn empty track and circle
    const tp::Color red = ui::style::GaugeENLow;
    // The HP bar spans x 88..326 on y 21..33: 65 % of it is red.
    EXPECT_TRUE(Near(image.At(100, 27), hp));
    EXPECT_TRUE(Near(image.At(236, 27), hp));
    EXPECT_TRUE(Near(image.At(250, 27), track));
    EXPECT_TRUE(Near(image.At(320, 27), track));
    // EXP 4200 of 10000: 42 %.
    EXPECT_TRUE(Near(image.At(180, 53), exp));
    EXPECT_TRUE(Near(image.At(196, 53), track));
    // EN 7000: three full circles, the fourth half (its right half, clockwise from the top), the fifth empty.
    for (int circle = 0; circle < 3; ++circle)
        EXPECT_TRUE(Near(image.At(99 + circle * 30, 79), red)) << circle;
    EXPECT_TRUE(Near(image.At(195, 79), red));
    EXPECT_TRUE(Near(image.At(183, 79), track));
    EXPECT_TRUE(Near(image.At(219, 79), track));
    EXPECT_TRUE(run.Drawn("1230"));
}

// Frames that redraw only what changed add up to the picture a whole redraw makes,
// while the bars fill, the circles fill and the money shows.
TEST_F(Pixels, RedrawingOnlyWhatChangedAddsUpToTheWholePicture) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 650, 4200, 7000, 1230, 3);
    run.Start(&backend->Device());
    for (int frame = 0; frame < 240; ++frame) {
        run.Frame();
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        if (frame % 80 != 79) continue;
        const tp::PixelImage partial = backend->Device().ReadPixels();
        EXPECT_TRUE(partial.rgba == backend->Device().Capture().rgba) << "frame " << frame;
    }
}

TEST_F(Pixels, TheResultNumbersOfAWaterSend) {
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1000, 0, 10000, 0, 0);
    run.Start(&backend->Device());
    run.Run(1.0f);
    auto* result = dynamic_cast<ResultTextCR*>(run.UI().ShowUI(UIType::ResultText));
    ASSERT_NE(result, nullptr);
    result->set_HP(500);
    result->set_EXP(390);
    result->set_Price(0);
    result->set_Earn(500);
    result->set_Point(1);
    run.Run(0.5f);
    Present(run, "result_text");
    for (const char* line : {"HP +500", "EXP +390", "Money -0", "Money +500", "EN -1", "Point +1"})
        EXPECT_TRUE(run.Drawn(line)) << line;
    run.Run(3.0f);
    EXPECT_FALSE(run.UI().IsExistActive(UIType::ResultText));
}

TEST_F(Pixels, TheFastForwardMarkAndTheTapPrompt) {
    SceneRun run;
    run.Start(&backend->Device());
    run.Run(1.0f);
    Present(run, "tap_to_start");
    EXPECT_TRUE(run.Drawn("Tap to Start"));
    run.UI().ShowUI(UIType::FF);
    run.Run(0.5f);
    const tp::PixelImage image = Present(run, "ff_mark");
    // The drawn ">>" mark at the right below the money display.
    EXPECT_TRUE(run.UI().IsExistActive(UIType::FF));
    EXPECT_TRUE(Near(image.At(315, 162), ui::style::Rust, 0.15f));
}

// The views of play as the player sees them, in both languages. With
// TP_SCREENSHOT_DIR set, each is written there to be looked at.
TEST_F(Pixels, TheViewsOfPlay) {
    for (int language : {10, 22}) {
        const std::string tag = language == 22 ? "_ja" : "_en";
        SceneRun run;
        run.Start(&backend->Device(), language);
        run.Run(0.5f);
        run.UI().HideAllUI();
        run.session->Objects().controller->ShowMainUIs();
        auto* list = dynamic_cast<ScrollViewController*>(run.UI().ShowUI(UIType::ScrollView));
        ASSERT_NE(list, nullptr);
        list->Init(true);
        run.UI().ShowUI(UIType::MenuOpen);
        run.Run(1.0f);
        const tp::PixelImage waterOnly = Present(run, ("list_water_only" + tag).c_str());
        // The water cell is lit, the shut cake cell next row is dimmed.
        const auto brightness = [](tp::Color c) { return c.r + c.g + c.b; };
        EXPECT_GT(brightness(waterOnly.At(20, 490)), brightness(waterOnly.At(20, 568)) + 0.5f);

        list->set_EnableWatarOnly(false);
        run.input.mousePosition = {167.0f, 84.0f};
        run.input.scrollDelta = {0.0f, -20.0f};
        run.Run(0.3f);
        Present(run, ("list_end" + tag).c_str());

        list->itemClicked(static_cast<int>(ItemType::I_Cake));
        run.Run(0.5f);
        Present(run, ("detail" + tag).c_str());
        EXPECT_TRUE(run.Drawn(language == 22 ? "価格" : "Price"));

        run.UI().HideAllUI();
        run.UI().ShowUI(UIType::Title);
        run.Run(1.0f);
        Present(run, ("title" + tag).c_str());
        EXPECT_TRUE(run.Drawn(language == 22 ? "タイムパーセル" : "Time Parcel"));

        run.UI().HideAllUI();
        run.UI().ShowUI(UIType::ButtonSkip);
        run.UI().ShowUI(UIType::TextTransport);
        run.UI().ShowUI(UIType::ButtonReward);
        run.Run(0.6f);
        Present(run, ("skip_transport" + tag).c_str());
        EXPECT_TRUE(run.Drawn(language == 22 ? "スキップ" : "Skip"));

        run.UI().ShowUI(UIType::TextError);
        run.Run(0.4f);
        const tp::PixelImage error1 = Present(run, ("error" + tag).c_str());
        run.Run(0.13f);
        const tp::PixelImage error2 = Present(run, ("error2" + tag).c_str());
        EXPECT_FALSE(error1.rgba == error2.rgba) << "the disturbance flickers";
        run.Run(3.0f);
        EXPECT_TRUE(run.UI().IsExistActive(UIType::TextError)) << "until it is hidden";
    }
}

}  // namespace
