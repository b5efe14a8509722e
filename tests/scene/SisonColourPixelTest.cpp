#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"

namespace {

using scene_test::SceneRun;

// The first frame a returning player sees, drawn headless at one pixel per canvas unit.
tp::Color HisOverallsOnTheFirstFrame(int storedColour) {
    auto backend = scene_test::HeadlessBackend();
    EXPECT_NE(backend, nullptr);
    if (backend == nullptr) return {};
    SceneRun run;
    scene_test::PrepareReturningSave(run, 1500, 0, 10000, 0, 0);
    {
        auto store = tp::PrefsStore::OpenFile(run.SaveFile());
        store->SetInt("Sison_Color", storedColour);
        store->Save();
    }
    run.Start(&backend->Device());
    run.Frame();
    tp::DrawList list;
    run.session->Draw(list);
    backend->Device().Present(list);
    // His overalls, left of the zip: his place in the world, 64 canvas units a world unit.
    return backend->Device().Capture().At(215, 390);
}

TEST(SisonColour, AReturningPlayerSeesHimInTheStoredColourFromTheFirstFrame) {
    // Shaded cloth: each colour by its strongest channel, well above the others.
    const tp::Color red = HisOverallsOnTheFirstFrame(2);
    EXPECT_GT(red.r, 0.6f);
    EXPECT_GT(red.r, red.g + 0.3f);
    EXPECT_GT(red.r, red.b + 0.3f);
    const tp::Color blue = HisOverallsOnTheFirstFrame(0);
    EXPECT_GT(blue.b, 0.5f);
    EXPECT_GT(blue.b, blue.r + 0.3f);
    EXPECT_GT(blue.b, blue.g + 0.2f);
}

}  // namespace
