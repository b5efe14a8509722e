/*
 * Draws the running scene headless in a tall, a 3:4 and a wide window, then samples the captured
 * frame near its corners and two edge midpoints. A sample close to either bar colour fails the
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.hpp"
#include "backend/Backend.hpp"

namespace {

using scene_test::SceneRun;

bool Near(tp::Color a, tp::Color b) {
    // Alpha is ignored; 0.02 is about five steps of an 8-bit channel.
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// A window of another shape than the canvas shows the station to its very
// corners: no bar of the clear colour, nor of the camera's background.
TEST(ScreenFill, TheStationCoversTallAndWideWindows) {
    const tp::Color bars[] = {tp::Color::Black(), tp::Color::FromHex(0x101620)};
    for (const tp::Vec2 size : {tp::Vec2{360, 800}, tp::Vec2{600, 800}, tp::Vec2{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Declared before the run, so the device outlives the session that was started with it.
        auto backend = scene_test::HeadlessBackend(size);
        ASSERT_NE(backend, nullptr);
        SceneRun run;
        scene_test::PrepareReturningSave(run, 650, 4200, 7000, 1230, 3);
        run.Start(&backend->Device());
        run.Run(3.0f);
        tp::DrawList list;
        run.session->Draw(list);
        backend->Device().Present(list);
        const tp::PixelImage image = backend->Device().Capture();
        const int w = static_cast<int>(size.x);
        const int h = static_cast<int>(size.y);
        // One pixel inside each edge: at 360x800 the bottom right sample is (358, 798).
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2},
                                   std::pair{w - 2, h - 2}, std::pair{w / 2, 1}, std::pair{1, h / 2}})
            for (const tp::Color bar : bars) EXPECT_FALSE(Near(image.At(x, y), bar)) << x << "," << y;
    }
}

}  // namespace
