#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/FrameLoop.hpp"
#include "backend/Backend.hpp"
#include "engine/sys/LocalClock.hpp"
#include "scene/GameSession.hpp"
#include "support/TempFolder.hpp"

namespace {

// A game that counts what the loop does to it and changes only on input.
class CountingSession final : public GameSession {
public:
    void Frame(float deltaTime, const tp::InputSnapshot& input) override {
        ++frames;
        gameTime += deltaTime;
        maxDeltaTime = std::max(maxDeltaTime, deltaTime);
        // Only a press or a release marks a change, and the mark stays until Draw clears it.
        if (input.mouseDown || input.mouseUp) changed = true;
        // The count has already gone up, so frames are numbered from 1 here, and the default of -1
        // never matches.
        if (stallOnFrame == frames) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The list is the same single rectangle on every call, which lets the tests tell a frame that
    // was drawn from one that had something new to present.
    void Draw(tp::DrawList& list) override {
        ++draws;
        changed = false;
        tp::DrawCommand rect;
        rect.kind = tp::DrawCommand::Kind::Rect;
        rect.dest = {0, 0, 50, 50};
        list.commands.push_back(rect);
    }
    bool WantsRedraw() const override { return changed || alwaysChanging; }
    void SaveNow() override { ++saves; }

    int frames = 0;
    int draws = 0;
    int saves = 0;
    double gameTime = 0.0;
    float maxDeltaTime = 0.0f;
    bool changed = false;
    bool alwaysChanging = false;
    int stallOnFrame = -1;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        tp::BackendOptions options;
        options.headless = true;
        options.size = {90, 160};
        backend = tp::Backend::Create(options);
        ASSERT_TRUE(backend);
        // A fixed step turns script time into a known number of frames, and without pacing the
        // loop does not wait for real time to pass, so long scripts stay quick.
        settings.fixedDt = 1.0 / 60.0;
        settings.paced = false;
        settings.screenshotDir = folder / "shots";
    }

    FrameLoopResult Run(std::string_view text) {
        // The text must be a valid script: std::get throws when the parser returned its other
        // alternative. The runner starts afresh on each call, while the session and the clock keep
        // their state.
        ScriptRunner script(std::get<Script>(ParseScript(text, "run.txt")));
        return RunFrameLoop(*backend, session, clock, &script, settings);
    }

    tp::test::TempFolder folder;
    std::unique_ptr<tp::Backend> backend;
    CountingSession session;
    tp::SystemClock clock;
    FrameLoopSettings settings;
};

TEST_F(FrameLoopTest, AnUnchangingGameIsDrawnOnceAndSavedAtTheEnd) {
    const FrameLoopResult result = Run("wait 1");
    EXPECT_EQ(result.frames, 60);
    EXPECT_EQ(session.frames, 60);
    // The session adds up float steps, so the sum is only close to 1.
    EXPECT_NEAR(session.gameTime, 1.0, 1e-4);
    EXPECT_EQ(session.draws, 1);
    EXPECT_EQ(backend->Device().PresentCount(), 1u);
    EXPECT_EQ(session.saves, 1);
}

TEST_F(FrameLoopTest, InputRedrawsOnlyTheFramesItChanges) {
    Run("wait 0.1\ntap 180 320\nwait 0.1");
    // 0.1 s is 6 frames at this step, and the press and the release take one each: 6 + 1 + 1 + 6 =
    // 14.
    EXPECT_EQ(session.frames, 14);
    EXPECT_EQ(session.draws, 3);  // the first frame, the press and the release
}

TEST_F(FrameLoopTest, AGameThatAlwaysSaysItChangedIsDrawnEveryFrameButShownOnlyWhenItDid) {
    session.alwaysChanging = true;
    Run("wait 0.5");
    EXPECT_EQ(session.draws, session.frames);
    EXPECT_EQ(backend->Device().PresentCount(), 1u);  // its list never changed
}

// The loop's body runs one frame a call, as a browser's main loop would call it.
TEST_F(FrameLoopTest, StepsDrivenFromOutsideRunTheGameFrameByFrame) {
    ScriptRunner script(std::get<Script>(ParseScript("wait 0.5\ntap 180 320\nwait 0.5", "run.txt")));
    FrameLoop loop(*backend, session, clock, &script, settings);
    int steps = 0;
    int shown = 0;
    while (loop.Step()) {
        ++steps;
        // Each step that returns true has run exactly one frame; the one that returns false ends
        // the loop without another.
        EXPECT_EQ(session.frames, steps);
        shown += loop.Presented() ? 1 : 0;
    }
    EXPECT_EQ(steps, 62);  // 30 frames, the press, the release, 30 frames
    EXPECT_EQ(session.draws, 3);
    EXPECT_EQ(shown, 1);  // the press and the release drew the same list again
    // Stepping alone does not save; that is left to Finish, which whoever drives the steps has to
    // call.
    EXPECT_EQ(session.saves, 0);
    const FrameLoopResult result = loop.Finish();
    EXPECT_EQ(result.frames, steps);
    EXPECT_EQ(session.saves, 1);
}

TEST_F(FrameLoopTest, ScriptMovesTheClockAndTakesScreenshots) {
    const tp::DateTime before = tp::SystemClock().Now();
    const FrameLoopResult result = Run("clock +3600\nwait 0.05\nscreenshot shot");
    const double moved = clock.Now().UnixSeconds() - before.UnixSeconds();
    // The difference is the 3600 s of the command plus the real time the run took, hence the
    // tolerance of a few seconds.
    EXPECT_NEAR(moved, 3600.0, 5.0);
    EXPECT_TRUE(std::filesystem::is_regular_file(settings.screenshotDir / "shot.png"));
    EXPECT_EQ(result.failedScreenshots, 0);
}

TEST_F(FrameLoopTest, RealTimeFramesAreCappedAfterAStall) {
    // Without a fixed step the loop measures real time, which the stall needs in order to show.
    settings.fixedDt.reset();
    session.stallOnFrame = 2;
    Run("wait 0.3");
    // The 150 ms sleep would give the next frame at least 0.15 s. The largest step equals the cap
    // itself, so the stall must stay longer than kMaxFrameTime for this to hold.
    EXPECT_FLOAT_EQ(session.maxDeltaTime, static_cast<float>(kMaxFrameTime));
}

TEST_F(FrameLoopTest, AnInterruptEndsTheLoopAndStillSaves) {
    settings.shouldStop = [] { return true; };
    const FrameLoopResult result = Run("wait 10");
    // The stop is asked for from the start and is seen before the first frame, yet the save still
    // happens.
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(session.saves, 1);
}

TEST_F(FrameLoopTest, AScriptThatGivesUpEndsTheLoopWithItsReasonAndStillSaves) {
    const FrameLoopResult result = Run("wait-for @Nothing\nwait 10");
    // 30 s at 60 frames a second make 1800; the wait after it would have added 600 more and is not
    // reached.
    EXPECT_EQ(result.frames, 1800);  // 30 s of game time
    EXPECT_EQ(result.scriptError.value_or(""),
              "run.txt:1: no element \"Nothing\" was on screen within 30 s of game time");
    EXPECT_EQ(session.saves, 1);
}

}  // namespace
