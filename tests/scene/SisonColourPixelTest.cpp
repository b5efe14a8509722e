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
    const tp::Color red = HisOverallsOnTheFirstFrame(2);
    EXPECT_GT(red.r, 0.6f);
    EXPECT_LT(red.g, 0.4f);
    EXPECT_LT(red.b, 0.4f);
    const tp::Color blue = HisOverallsOnTheFirstFrame(0);
    EXPECT_GT(blue.b, 0.5f);
    EXPECT_LT(blue.r, 0.4f);
}

}  // namespace
