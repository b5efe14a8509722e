/*
 * Plays parsed scripts against a fake host, one frame at a time, and checks both the input each
 * frame carries and what the script did to the host. RunScript is the shared loop: the runner
 * writes the frame's input, the input is recorded, the host's frame count, time and talks move on,
 * and then the runner is told how much time passed. Because commands act between frames, tests
 * compare exact frame counts to tell which commands cost a frame. FakeTalks counts good and
 * mistimed presses separately, so a tap at the wrong moment shows up.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "app/ScriptRunner.hpp"
#include "engine/sys/Log.hpp"

namespace {

// A game's talks as the script sees them: each talk starts `gap` seconds after the
// one before it ended (the first after the run began); each page types for
// `typing` seconds, then a press turns it; the press on the last page ends the talk.
class FakeTalks {
public:
    struct Talk {
        double gap;
        int pages;
    };
    std::vector<Talk> talks;
    double typing = 0.5;
    tp::Vec2 bubble{100, 200};

    // A page is complete only while a talk is open and its typing time has passed; the tap point
    // is filled in even when nobody is talking.
    TalkSnapshot State() const {
        TalkSnapshot state;
        state.talking = _talk >= 0;
        state.pageComplete = state.talking && _typed >= typing;
        state.tapPoint = bubble;
        return state;
    }
    // Moves the talks on by one frame. The frame that opens a talk and the frame that turns a page
    // both return before typing time is added, so a new page starts from zero on the following
    // frame.
    void Frame(const tp::InputSnapshot& input, double dt) {
        _time += dt;
        if (_talk < 0) {
            const std::size_t next = static_cast<std::size_t>(_done);
            // Sixty sums of 1/60 can land just short of 1.0, so the small tolerance keeps a start
            // due at 1 s on frame 60. The size check leaves the game silent once its talks have
            // run out.
            if (next < talks.size() && _time + 1e-9 >= _endedAt + talks[next].gap) {
                _talk = _done;
                _page = 0;
                _typed = 0.0;
            }
            // A press on the very frame that opens a talk still counts as outside, since the talk
            // was not visible when the press was decided.
            if (input.mouseDown) ++tapsOutsideTalks;
            return;
        }
        if (input.mouseDown) {
            // An early press is counted but neither completes the page nor pauses it: control
            // falls through and typing goes on.
            if (_typed < typing) {
                ++tapsWhileTyping;
            } else {
                ++taps;
                _typed = 0.0;
                // With two pages, the first accepted press makes _page 1 and the second makes it
                // 2, which ends the talk. _done then also serves as the index of the next talk.
                if (++_page >= talks[static_cast<std::size_t>(_talk)].pages) {
                    _talk = -1;
                    ++_done;
                    _endedAt = _time;
                }
                return;
            }
        }
        _typed += dt;
    }
    int Done() const { return _done; }
    double EndedAt() const { return _endedAt; }

    int taps = 0;
    int tapsWhileTyping = 0;
    int tapsOutsideTalks = 0;

private:
    double _time = 0.0;
    // Starts at zero, the start of the run, so the first talk's gap is measured from there.
    double _endedAt = 0.0;
    // Index into talks of the open one, or -1 between talks.
    int _talk = -1;
    int _done = 0;
    int _page = 0;
    double _typed = 0.0;
};

// Public members are either settings a test fills in before the run or records it reads
// afterwards; the talk queries are answered by the FakeTalks it owns.
class FakeHost final : public ScriptHost {
public:
    tp::Vec2 PixelSize() const override { return size; }
    void ShiftClock(double seconds) override { shifted += seconds; }
    bool SaveScreenshot(const std::string& name) override {
        // The number after the @ is how many frames had run when the shot was asked for, which
        // places it between two frames. A shot set to fail is recorded too.
        shots.push_back(name + "@" + std::to_string(frames));
        return !failScreenshots;
    }
    bool HasPresented() const override { return frames > 0; }
    std::optional<tp::Vec2> FindTapTarget(const std::string& name) const override {
        const auto it = elements.find(name);
        // Unknown names and elements that have not appeared yet give the same empty answer, so the
        // runner has to keep asking.
        if (it == elements.end() || time + 1e-9 < it->second.from) return std::nullopt;
        return it->second.at;
    }
    TalkSnapshot TalkState() const override { return game.State(); }
    MemoryUse Memory() const override { return memory; }

    struct Element {
        double from;  // on screen from this game time on
        tp::Vec2 at;
    };
    std::map<std::string, Element> elements;
    FakeTalks game;
    double time = 0.0;  // game time run

    tp::Vec2 size{360, 640};
    double shifted = 0.0;
    std::vector<std::string> shots;
    int frames = 0;  // frames run (each presents)
    bool failScreenshots = false;
    // Left as it is, neither figure is known.
    MemoryUse memory;
};

// A script that does not parse makes std::get throw, so a typo in a test fails at once instead of
// running an empty script.
Script Parse(std::string_view text) {
    return std::get<Script>(ParseScript(text, "run.txt"));
}

// Runs the script as the frame loop does; returns every frame's input.
std::vector<tp::InputSnapshot> RunScript(ScriptRunner& runner, FakeHost& host, double dt = 1.0 / 60.0,
                                         int maxFrames = 10000) {
    std::vector<tp::InputSnapshot> frames;
    tp::InputSnapshot input;
    // The cap stops a script that never finishes. At the default step, 10000 frames are about 166
    // s of game time, well beyond the 30 s waits tested here.
    while (static_cast<int>(frames.size()) < maxFrames) {
        // One input object lasts the whole run, so it must be made ready for the new frame before
        // the runner writes to it.
        input.BeginFrame();
        runner.BeforeFrame(input, host);
        // Asked after BeforeFrame but before the frame is recorded, so a script whose remaining
        // commands need no frame adds none: "wait 0" gives an empty list.
        if (runner.Finished()) break;
        frames.push_back(input);
        ++host.frames;
        // The host's time and the talks' own time add up the same steps, so tests can subtract one
        // from the other.
        host.time += dt;
        host.game.Frame(input, dt);
        runner.AfterFrame(dt);
    }
    return frames;
}

TEST(ScriptRunnerTest, WaitLastsItsGameTime) {
    struct Case {
        const char* script;
        double dt;
        std::size_t frames;
    };
    // The two waits in the last case total 1.5 s, or 90 frames at 1/60 s, so no extra frame may
    // slip in between commands.
    const Case cases[] = {
        {"wait 1", 1.0 / 60.0, 60}, {"wait 1", 0.1, 10},
        {"wait 0.05", 0.1, 1},  // at least one frame
        {"wait 0", 1.0 / 60.0, 0},  {"wait 1\nwait 0.5", 1.0 / 60.0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        ScriptRunner runner(Parse(c.script));
        EXPECT_EQ(RunScript(runner, host, c.dt).size(), c.frames);
        EXPECT_TRUE(runner.Finished());
    }
}

TEST(ScriptRunnerTest, TapIsAPressFrameThenAReleaseFrameAtThePlace) {
    FakeHost host;
    host.size = {720, 1280};  // scale 2
    ScriptRunner runner(Parse("tap 100 40"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].mouseDown);
    EXPECT_TRUE(frames[0].mouseHeld);
    EXPECT_FALSE(frames[0].mouseUp);
    // Script points count down from the top of a 360 x 640 canvas, while input positions count up
    // from the bottom. At scale 2, y 40 becomes 80 px from the top, or 1200 from the bottom.
    EXPECT_EQ(frames[0].mousePosition, (tp::Vec2{200, 1280 - 80}));
    EXPECT_FALSE(frames[1].mouseDown);
    EXPECT_FALSE(frames[1].mouseHeld);
    EXPECT_TRUE(frames[1].mouseUp);
    EXPECT_EQ(frames[1].mousePosition, frames[0].mousePosition);
}

TEST(ScriptRunnerTest, CanvasPointsLandInsideTheLetterbox) {
    FakeHost host;
    host.size = {450, 1000};  // bars of 100 px above and below the 450 x 800 canvas
    ScriptRunner runner(Parse("tap 0 0\ntap 360 640"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 4u);
    // The scale is the smaller of 450 / 360 = 1.25 and 1000 / 640, so the canvas top lies 100 px
    // below the window's top, at 900. Each tap takes two frames, which puts the second press at
    // index 2.
    EXPECT_EQ(frames[0].mousePosition, (tp::Vec2{0, 900}));
    EXPECT_EQ(frames[2].mousePosition, (tp::Vec2{450, 100}));
}

TEST(ScriptRunnerTest, PressHoldsUntilRelease) {
    FakeHost host;
    ScriptRunner runner(Parse("press 10 10\nwait 0.05\nrelease 20 20"));
    const auto frames = RunScript(runner, host, 1.0 / 60.0);
    ASSERT_EQ(frames.size(), 5u);  // press, three frames of wait, release
    EXPECT_TRUE(frames[0].mouseDown);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frames[i].mouseHeld) << i;
        EXPECT_FALSE(frames[i].mouseDown || frames[i].mouseUp) << i;
    }
    EXPECT_TRUE(frames[4].mouseUp);
    EXPECT_FALSE(frames[4].mouseHeld);
    // The release goes to its own point, not the press's: at scale 1, y 20 is 640 - 20 = 620 from
    // the bottom.
    EXPECT_EQ(frames[4].mousePosition, (tp::Vec2{20, 620}));
}

TEST(ScriptRunnerTest, KeysTapAtThePointerOrGoBack) {
    FakeHost host;
    ScriptRunner runner(Parse("tap 50 60\nkey space\nkey enter\nkey escape"));
    const auto frames = RunScript(runner, host);
    // Three taps of two frames each, then a single frame for escape.
    ASSERT_EQ(frames.size(), 7u);
    for (int i : {2, 4}) {
        EXPECT_TRUE(frames[i].mouseDown) << i;
        EXPECT_TRUE(frames[i + 1].mouseUp) << i;
        // A key has no point of its own, so it presses where the earlier tap left the pointer.
        EXPECT_EQ(frames[i].mousePosition, frames[0].mousePosition) << i;
    }
    EXPECT_TRUE(frames[6].escapePressed);
    EXPECT_FALSE(frames[6].mouseDown || frames[6].mouseUp);
}

TEST(ScriptRunnerTest, ClockAndScreenshotsTakeNoFrames) {
    FakeHost host;
    ScriptRunner runner(
        Parse("clock +3600\nclock -60\nwait 0.05\nscreenshot a\nscreenshot b\nwait 0.05\nscreenshot c"));
    const auto frames = RunScript(runner, host, 1.0 / 60.0);
    // Each 0.05 s wait takes three frames, so the clock moves and the shots added none.
    EXPECT_EQ(frames.size(), 6u);
    EXPECT_DOUBLE_EQ(host.shifted, 3540.0);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"a@3", "b@3", "c@6"}));
}

TEST(ScriptRunnerTest, MemoryLogsTheResidentSizeWithItsLabelBetweenFrames) {
    struct Case {
        MemoryUse memory;
        const char* line;
    };
    for (const Case& c :
         {Case{{123456, 4567}, "Memory day_2: resident 123456 kB, heap in use 4567 kB"},
          Case{{123456, std::nullopt},
               "Memory day_2: resident 123456 kB, heap in use unknown on this system"},
          Case{{}, "Memory day_2: resident unknown on this system, heap in use unknown on this system"}}) {
        SCOPED_TRACE(c.line);
        FakeHost host;
        host.memory = c.memory;
        // The capture has to exist before the script runs, or the logged line would be missed.
        tp::LogCapture log;
        ScriptRunner runner(Parse("wait 0.05\nmemory day_2\nwait 0.05"));
        EXPECT_EQ(RunScript(runner, host).size(), 6u);
        EXPECT_EQ(log.Count(tp::LogLevel::Info, c.line), 1);
    }
}

TEST(ScriptRunnerTest, AFirstScreenshotWaitsForAPresentedFrame) {
    FakeHost host;
    ScriptRunner runner(Parse("screenshot first"));
    const auto frames = RunScript(runner, host);
    // HasPresented is false until one frame has run, so the runner lets a frame pass before taking
    // the shot.
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"first@1"}));
}

TEST(ScriptRunnerTest, QuitEndsTheRunAndSkipsTheRest) {
    FakeHost host;
    ScriptRunner runner(Parse("wait 0.05\nquit\nscreenshot never\nwait 10"));
    const auto frames = RunScript(runner, host);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(host.shots.empty());
}

TEST(ScriptRunnerTest, FailedScreenshotsAreCounted) {
    FakeHost host;
    host.failScreenshots = true;
    ScriptRunner runner(Parse("wait 0.01\nscreenshot a\nscreenshot b"));
    RunScript(runner, host);
    // A failed shot does not stop the script: the second one is still tried and counted.
    EXPECT_EQ(runner.FailedScreenshots(), 2);
}

TEST(ScriptRunnerTest, TapByNameWaitsForTheElementAndTapsItsCentre) {
    FakeHost host;
    host.size = {720, 1280};  // scale 2
    host.elements["ButtonSend"] = {2.0, {90, 160}};
    ScriptRunner runner(Parse("tap @ButtonSend\ntap 10 10"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 120u + 4u);  // two seconds of looking, then two taps
    for (std::size_t i = 0; i < 120; ++i) ASSERT_FALSE(frames[i].mouseDown || frames[i].mouseUp) << i;
    EXPECT_TRUE(frames[120].mouseDown);
    // The host gives element places in canvas points, which are scaled and flipped like those of a
    // written tap: {90, 160} becomes 180 across and 320 down.
    EXPECT_EQ(frames[120].mousePosition, (tp::Vec2{180, 1280 - 320}));
    EXPECT_TRUE(frames[121].mouseUp);
    EXPECT_FALSE(frames[121].mouseHeld);
    EXPECT_EQ(frames[121].mousePosition, frames[120].mousePosition);
    EXPECT_EQ(frames[122].mousePosition, (tp::Vec2{20, 1280 - 20}));
    EXPECT_FALSE(runner.Error());
}

TEST(ScriptRunnerTest, WaitingByNameGivesUpAfterThirtySecondsOfGameTime) {
    struct Case {
        const char* script;
        double appearsAt;  // "Menu"; never when negative
        std::size_t frames;
        const char* error;  // empty when the script runs to its end
    };
    // At 1/60 s, 30 s are 1800 frames. The limit runs from the start of the waiting command, so
    // the first case adds its 60 frames of plain waiting. An element that appears at 29.9 s is
    // found after 1794 frames, and the tap then needs two more.
    const Case cases[] = {
        {"wait 1\ntap @Menu", -1, 60 + 1800,
         "run.txt:2: no element \"Menu\" took a tap within 30 s of game time"},
        {"wait-for @Menu\nquit", -1, 1800,
         "run.txt:1: no element \"Menu\" was on screen within 30 s of game time"},
        {"tap @Menu", 29.9, 1794 + 2, ""},
        {"wait-for @Menu", 29.9, 1794, ""},
        {"wait-for @Menu\nwait-for @Menu", 0.0, 0, ""},  // already there: no frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        if (c.appearsAt >= 0) host.elements["Menu"] = {c.appearsAt, {50, 50}};
        ScriptRunner runner(Parse(c.script));
        const auto frames = RunScript(runner, host);
        EXPECT_EQ(frames.size(), c.frames);
        EXPECT_TRUE(runner.Finished());
        EXPECT_EQ(runner.Error().value_or(""), c.error);
        int presses = 0;
        for (const auto& f : frames) presses += f.mouseDown ? 1 : 0;
        // One press is expected where the script taps by name and no error is due; a wait that
        // gives up must not press at all.
        EXPECT_EQ(presses,
                  std::string_view(c.script).find("tap @") != std::string_view::npos && !*c.error ? 1 : 0);
    }
}

TEST(ScriptRunnerTest, ReadTalksTapsOncePerCompletePageAndEndsFiveSecondsAfterTheLastTalk) {
    struct Case {
        const char* name;
        std::vector<FakeTalks::Talk> talks;
        int talksRead;
        int taps;
    };
    // The gaps of 4.5 s and 5.5 s lie on either side of the five-second limit, and 29.5 s is just
    // inside the 30 s allowed for a first talk. Taps are the pages of the talks read: 2 + 1 + 2 =
    // 5 in the second case.
    const Case cases[] = {
        {"one talk", {{1.0, 3}}, 1, 3},
        {"a follow-up within the gap is read too", {{0.5, 2}, {4.5, 1}, {0.0, 2}}, 3, 5},
        {"a talk after the gap is not", {{0.5, 2}, {5.5, 1}}, 1, 2},
        {"the first talk may come late", {{29.5, 1}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        host.size = {720, 1280};
        host.game.talks = c.talks;
        ScriptRunner runner(Parse("read-talks\nscreenshot after"));
        const auto frames = RunScript(runner, host);
        // The streamed text is evaluated only if the expectation fails, which is when there is an
        // error to dereference.
        EXPECT_FALSE(runner.Error()) << *runner.Error();
        EXPECT_EQ(host.game.Done(), c.talksRead);
        EXPECT_EQ(host.game.taps, c.taps);
        EXPECT_EQ(host.game.tapsWhileTyping, 0);
        EXPECT_EQ(host.game.tapsOutsideTalks, 0);
        // Whole frames cannot always hit 5 s exactly, so one and a half frames of difference are
        // allowed.
        EXPECT_NEAR(host.time - host.game.EndedAt(), 5.0, 1.5 / 60.0);
        EXPECT_EQ(host.shots.size(), 1u);  // the next command ran
        for (const auto& f : frames) {
            if (f.mouseDown) {
                EXPECT_EQ(f.mousePosition, (tp::Vec2{200, 1280 - 400}));
            }
        }
    }
}

TEST(ScriptRunnerTest, ReadTalksGivesUpWhenNoTalkStartsOrATalkStandsStill) {
    {
        FakeHost host;
        ScriptRunner runner(Parse("# nothing to read\nread-talks\nquit"));
        const auto frames = RunScript(runner, host);
        EXPECT_EQ(frames.size(), 1800u);
        EXPECT_EQ(runner.Error().value_or(""), "run.txt:2: no talk started within 30 s of game time");
    }
    {
        FakeHost host;
        host.game.talks = {{0.0, 2}};
        host.game.typing = 1000.0;  // a page that never waits for its tap
        ScriptRunner runner(Parse("read-talks"));
        RunScript(runner, host);
        EXPECT_NE(runner.Error().value_or("").find("run.txt:1: the talk waited 30 s"), std::string::npos);
        // Giving up must not be preceded by a hopeful tap, whether counted as good or early.
        EXPECT_EQ(host.game.taps + host.game.tapsWhileTyping, 0);
    }
}

}  // namespace
