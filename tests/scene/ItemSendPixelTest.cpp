#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SceneFixture.hpp"
#include "backend/Backend.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/flow/GameController.hpp"

namespace {

using scene_test::SceneRun;

float Brightness(tp::Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// How far two pictures differ where the platform stands (mean brightness difference).
float PlatformDifference(const tp::PixelImage& a, const tp::PixelImage& b) {
    float sum = 0.0f;
    int n = 0;
    for (int y = 455; y < 500; y += 3)
        for (int x = 60; x < 170; x += 3, ++n)
            sum += std::abs(Brightness(a.At(x, y)) - Brightness(b.At(x, y)));
    return sum / static_cast<float>(n);
}

// The send as the player sees it, headless at one pixel per canvas unit. With
// TP_SCREENSHOT_DIR set, the pictures are also written there to be looked at.
class SendPixels : public ::testing::Test {
protected:
    void SetUp() override {
        backend = scene_test::HeadlessBackend();
        ASSERT_NE(backend, nullptr);
    }
    void Begin(const char* alsoSent) {
        scene_test::PrepareReturningSave(run, 1000, 100, 10000, 20000, 0);
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        store->SetInt("ItemKey_I_Water", 1);
        if (alsoSent != nullptr) store->SetInt(alsoSent, 1);
        store->Save();
        store.reset();
        run.Start(&backend->Device());
        run.Run(1.0f);
    }
    GameController& Controller() { return *run.session->Objects().controller; }
    tp::PixelImage Present(const char* name) {
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        if (const char* dir = std::getenv("TP_SCREENSHOT_DIR"))
            backend->Device().SaveScreenshot(
                (std::filesystem::path(dir) / (std::string(name) + ".png")).string());
        return backend->Device().Capture();
    }
    SceneRun run;
    std::unique_ptr<tp::Backend> backend;
};

TEST_F(SendPixels, TheItemRisesInAColumnOfLightOverThePlatform) {
    Begin(nullptr);
    const tp::PixelImage before = Present("send_before");
    Controller().eventStart(ItemType::I_Cake);
    run.Run(1.1f);
    const tp::PixelImage during = Present("send_mid");
    // Above the platform (x 113), where the station's floor and wall were, the beam now shines.
    for (int y : {370, 410}) {
        SCOPED_TRACE(y);
        EXPECT_GT(Brightness(during.At(113, y)), Brightness(before.At(113, y)) + 0.08f);
    }
    run.Run(0.75f);
    Present("send_flash");
    run.Run(1.0f);
    Present("send_talk");
}

TEST_F(SendPixels, ACompletedCombinationJoltsThePicture) {
    Begin("ItemKey_I_LetterSet");
    Controller().eventStart(ItemType::I_Pen);
    run.Run(2.7f);
    Controller().Param.FukidashiManager->SkipTalk();
    run.Run(0.3f);
    const tp::PixelImage jolted = Present("combination_disturbance");
    run.Run(1.5f);
    const tp::PixelImage calm = Present("combination_talk");
    // The world is drawn moved while the jolt lasts: the picture differs somewhere along the left edge.
    int differing = 0;
    for (int y = 100; y < 600; y += 10)
        if (std::abs(Brightness(jolted.At(4, y)) - Brightness(calm.At(4, y))) > 0.05f) ++differing;
    EXPECT_GT(differing, 3);
}

TEST_F(SendPixels, TheMachineFadesAwayAndMaterialisesAgain) {
    Begin(nullptr);
    BGMahineCR& machine = *Controller().Param.BGMahineCR;
    const tp::PixelImage standing = Present("machine_standing");
    machine.Invisible();
    run.Run(1.2f);
    EXPECT_GT(PlatformDifference(standing, Present("machine_gone")), 0.05f);
    machine.Appear();
    run.Run(0.5f);
    Present("machine_appearing");
    run.Run(1.5f);
    // Back as it stood (the world may have moved by a pixel meanwhile).
    EXPECT_LT(PlatformDifference(standing, Present("machine_back")), 0.025f);
}

}  // namespace
