#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "backend/Backend.hpp"
#include "backend/SdlRenderDevice.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/ending/PanelEndingHintCR.hpp"
#include "game/flow/GameController.hpp"

namespace {

using scene_test::SceneRun;

float Light(tp::Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// The ending screens drawn headless at one pixel per canvas unit. With
// TP_SCREENSHOT_DIR set, the pictures are also written there to be looked at.
class EndingPixels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        backend = scene_test::HeadlessBackend();
        ASSERT_NE(backend, nullptr);
        scene_test::PrepareReturningSave(run, 1000, 0, 10000, 0, 2);
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        for (int j : {0, 2, 3, 5}) store->SetInt("EndingKey_" + std::to_string(j), 1);
        store->Save();
        store.reset();
        run.Start(&backend->Device(), GetParam());
        scene_test::FinishVisitTalk(run);
    }
    std::string Name(const char* what) const {
        return std::string(what) + (GetParam() == 22 ? "_jp" : "_en");
    }
    tp::PixelImage Present(const std::string& name) {
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        if (const char* dir = std::getenv("TP_SCREENSHOT_DIR"))
            backend->Device().SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
        return backend->Device().Capture();
    }
    EndingSceneController& Ending() {
        return *run.session->Objects().controller->Param.EndingSceneController;
    }

    std::unique_ptr<tp::Backend> backend;
    SceneRun run;
};

TEST_P(EndingPixels, TheStoryTypesOverThePictureAndTheTitleCardFollows) {
    Ending().StartEnding(EndingType::ED_Eaten, true);
    run.Run(1.6f);  // the first page half typed
    const tp::PixelImage typing = Present(Name("ending_typing"));
    // On the canvas's own shape the picture is drawn at its size, not grown.
    EXPECT_FLOAT_EQ(Ending()._BG_Img->transform().localScale.x, 1.0f);
    // The night picture fills the screen above the dark story band.
    EXPECT_LT(Light(typing.At(180, 60)), 0.45f);
    EXPECT_LT(Light(typing.At(300, 560)), 0.3f);
    for (int i = 0; i < 600 && !Ending().WaitingForTap(); ++i) {
        if (run.session->TalkState().pageComplete) run.Tap();
        run.Run(0.1f);
    }
    ASSERT_TRUE(Ending().WaitingForTap());
    const tp::PixelImage title = Present(Name("ending_title"));
    EXPECT_GT(Light(title.At(50, 250)), 0.7f);  // the paper of the card, over the picture
}

TEST_P(EndingPixels, TheListCoversTheLockedRows) {
    run.UI().ShowUI(UIType::EndingList);
    run.Run(0.8f);
    const tp::PixelImage image = Present(Name("ending_list"));
    // Rows from y 162, 62 apart; the right side of a row is paper when open, steel when covered.
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const bool open = j == 0 || j == 2 || j == 3;
        const float light = Light(image.At(275, 162 + j * 62 + 44));
        if (open)
            EXPECT_GT(light, 0.65f);
        else
            EXPECT_LT(light, 0.5f);
    }
}

TEST_P(EndingPixels, TheHintPanelShowsItsBlocks) {
    auto* hint = dynamic_cast<PanelEndingHintCR*>(run.UI().ShowUI(UIType::EndingHint));
    ASSERT_NE(hint, nullptr);
    hint->Init();
    run.Run(0.8f);
    const tp::PixelImage image = Present(Name("ending_hint"));
    EXPECT_GT(Light(image.At(180, 150)), 0.65f);  // the paper box of the ending the run would reach
    EXPECT_FALSE(run.Texts().empty());
}

// A window of another shape than the canvas shows the ending picture to its corners.
TEST(EndingScreenFill, ThePictureCoversTallAndWideWindows) {
    for (const tp::Vec2 size : {tp::Vec2{360, 800}, tp::Vec2{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        auto backend = scene_test::HeadlessBackend(size);
        ASSERT_NE(backend, nullptr);
        SceneRun run;
        scene_test::PrepareReturningSave(run, 1000, 0, 10000, 0, 0);
        run.Start(&backend->Device());
        run.Run(0.5f);
        run.session->Objects().controller->Param.EndingSceneController->StartEnding(EndingType::ED_Living,
                                                                                    true);
        run.Run(1.0f);
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        if (const char* dir = std::getenv("TP_SCREENSHOT_DIR"))
            backend->Device().SaveScreenshot(
                (std::filesystem::path(dir) /
                 ("ending_fill_" + std::to_string(static_cast<int>(size.x)) + ".png"))
                    .string());
        const tp::PixelImage image = backend->Device().Capture();
        const int w = static_cast<int>(size.x);
        const int h = static_cast<int>(size.y);
        const tp::Color backdrop = tp::Color::FromHex(0x101620);  // the camera's clear colour
        for (const auto& [x, y] :
             {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{w / 2, 1}, std::pair{1, h / 2}}) {
            const tp::Color c = image.At(x, y);
            const bool bar = std::abs(c.r - backdrop.r) < 0.02f && std::abs(c.g - backdrop.g) < 0.02f &&
                             std::abs(c.b - backdrop.b) < 0.02f;
            EXPECT_FALSE(bar) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingPixels, ::testing::Values(10, 22),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 22 ? "Japanese" : "English");
                         });

}  // namespace
