/*
 * Plays a script by turning its commands into per-frame input. BeforeFrame runs commands in a loop
 * until one needs a frame, then leaves that command's input in the snapshot; AfterFrame adds the
 * frame's game time and decides whether the command is over. The two must alternate:
 * _appliedThisFrame tells AfterFrame whether input was given, and _releasePhase tells the next
 * BeforeFrame to let go. Advance clears the per-command state, while the pointer and the held
 * button carry on across commands.
 */
#include "app/ScriptRunner.hpp"

#include "app/Concat.hpp"
#include "backend/PointerInput.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/sys/Log.hpp"

namespace {
// Sums of frame times carry rounding; 60 frames of 1/60 s are one second.
constexpr double kTimeEpsilon = 1e-7;

std::string Seconds(double s) {
    return std::to_string(static_cast<int>(s + 0.5));
}
}  // namespace

// Input has its origin at the bottom left, so y is flipped against the screen height: on a screen
// 800 pixels high, a canvas point that lands at y 200 becomes 600.
tp::Vec2 ScriptRunner::ToInput(tp::Vec2 canvas, const ScriptHost& host) const {
    const tp::Vec2 pixels = host.PixelSize();
    const tp::Vec2 p = tp::ComputeViewport(pixels).CanvasToPixel(canvas);
    return {p.x, pixels.y - p.y};
}

void ScriptRunner::Touch(tp::InputSnapshot& input, const ScriptHost& host, tp::Vec2 canvas, bool press) {
    _pointer = ToInput(canvas, host);
    _pointerSet = true;
    Press(input, press);
}

// _held outlives the command, so a press followed by waits stays down until a later command
// releases it.
void ScriptRunner::Press(tp::InputSnapshot& input, bool press) {
    _appliedThisFrame = true;
    if (press) {
        input.mouseDown = true;
        _held = true;
    } else {
        input.mouseUp = true;
        _held = false;
    }
}

// Does not advance: a set _error makes Finished() true, which keeps BeforeFrame from running
// further commands and makes AfterFrame return at once.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& reason) {
    _error = ScriptError{_script.file, command.line, reason}.Message();
}

void ScriptRunner::Advance() {
    ++_next;
    _waited = 0.0;
    _releasePhase = false;
    _talkSeen = false;
    _talkingNow = false;
    _talksRead = 0;
    _pagesTapped = 0;
    _sinceTalk = 0.0;
    _sinceProgress = 0.0;
}

bool ScriptRunner::NameBeforeFrame(const ScriptCommand& c, tp::InputSnapshot& input, ScriptHost& host) {
    // The release goes to the point saved at the press, since the element may have moved or gone
    // in between.
    if (_releasePhase) {
        Touch(input, host, _tapPoint, false);
        return true;
    }
    const std::optional<tp::Vec2> point = host.FindTapTarget(c.name);
    if (!point) {
        if (_waited + kTimeEpsilon >= kGiveUpSeconds)
            Fail(c, Concat("no element \"", c.name, "\" ",
                           c.kind == ScriptCommand::Kind::TapName ? "took a tap" : "was on screen",
                           " within ", Seconds(kGiveUpSeconds), " s of game time"));
        return true;
    }
    // Once the element is there, wait-for uses up no frame: the next command runs before this same
    // frame.
    if (c.kind == ScriptCommand::Kind::WaitFor) return false;
    _tapPoint = *point;
    Touch(input, host, _tapPoint, true);
    return true;
}

bool ScriptRunner::TalksBeforeFrame(const ScriptCommand& c, tp::InputSnapshot& input, ScriptHost& host) {
    if (_releasePhase) {
        Touch(input, host, _tapPoint, false);
        return true;
    }
    const TalkSnapshot talk = host.TalkState();
    // Counts only the change from silent to talking, so a talk that spans many frames counts once.
    if (talk.talking && !_talkingNow) ++_talksRead;
    _talkingNow = talk.talking;
    if (!talk.talking) {
        // _sinceTalk grows only in frames without a talk, and a new talk sets it back to zero, so
        // one command reads on through talks that follow each other within the gap.
        if (_talkSeen && _sinceTalk + kTimeEpsilon >= kTalkGapSeconds) {
            tp::Log::Info(Concat("Script line ", std::to_string(c.line), ": read ",
                                 std::to_string(_pagesTapped), _pagesTapped == 1 ? " page" : " pages", " of ",
                                 std::to_string(_talksRead), _talksRead == 1 ? " talk." : " talks."));
            return false;
        }
        if (!_talkSeen && _waited + kTimeEpsilon >= kGiveUpSeconds)
            Fail(c, Concat("no talk started within ", Seconds(kGiveUpSeconds), " s of game time"));
        return true;
    }
    _talkSeen = true;
    _sinceTalk = 0.0;
    if (talk.pageComplete) {
        _tapPoint = talk.tapPoint;
        _sinceProgress = 0.0;
        ++_pagesTapped;
        Touch(input, host, _tapPoint, true);
        return true;
    }
    // A talk held at a break that nothing ends would keep the run going for ever.
    if (_sinceProgress + kTimeEpsilon >= kGiveUpSeconds)
        Fail(c, Concat("the talk waited ", Seconds(kGiveUpSeconds), " s of game time without a page to tap"));
    return true;
}

void ScriptRunner::BeforeFrame(tp::InputSnapshot& input, ScriptHost& host) {
    using Kind = ScriptCommand::Kind;
    _appliedThisFrame = false;
    while (!Finished()) {
        const ScriptCommand& c = _script.commands[_next];
        if (c.kind == Kind::Clock) {
            host.ShiftClock(c.seconds);
            Advance();
            continue;
        }
        if (c.kind == Kind::Screenshot) {
            // Leaving the loop here keeps _appliedThisFrame false, so AfterFrame does not advance
            // and the screenshot is tried again before the next frame.
            if (!host.HasPresented()) break;  // let the first frame be drawn
            if (!host.SaveScreenshot(c.name)) ++_failedScreenshots;
            Advance();
            continue;
        }
        if (c.kind == Kind::Memory) {
            const MemoryUse use = host.Memory();
            auto kb = [](const std::optional<long>& n) {
                return n ? std::to_string(*n) + " kB" : std::string("unknown on this system");
            };
            tp::Log::Info(Concat("Memory ", c.name, ": resident ", kb(use.residentKb), ", heap in use ",
                                 kb(use.heapKb)));
            Advance();
            continue;
        }
        if (c.kind == Kind::Quit) {
            _quit = true;
            return;
        }
        if (c.kind == Kind::Wait) {
            if (c.seconds <= kTimeEpsilon) {
                Advance();
                continue;
            }
            break;
        }
        if (c.kind == Kind::TapName || c.kind == Kind::WaitFor) {
            if (NameBeforeFrame(c, input, host)) break;
            Advance();
            continue;
        }
        if (c.kind == Kind::ReadTalks) {
            if (TalksBeforeFrame(c, input, host)) break;
            Advance();
            continue;
        }
        // Input commands shape this frame.
        const bool keyTap = c.kind == Kind::Key && c.key != ScriptCommand::KeyName::Escape;
        if (c.kind == Kind::Key && !keyTap) {
            _appliedThisFrame = true;
            input.escapePressed = true;
            break;
        }
        // A tap presses in its first frame and, with _releasePhase set, releases in its second; a
        // plain release command gives false from the start.
        const bool press = c.kind == Kind::Press || ((c.kind == Kind::Tap || keyTap) && !_releasePhase);
        if (keyTap) {
            Press(input, press);  // at the pointer, wherever it is
            tp::MarkKeyTap(input);
        } else {
            Touch(input, host, c.point, press);
        }
        break;
    }
    if (_pointerSet) input.mousePosition = _pointer;
    if (_held) input.mouseHeld = true;
    // A release frame must not also report the button as held, even if the window's own events
    // said so.
    if (input.mouseUp && !_held) input.mouseHeld = false;
}

void ScriptRunner::AfterFrame(double deltaTime) {
    using Kind = ScriptCommand::Kind;
    if (Finished()) return;
    const ScriptCommand& c = _script.commands[_next];
    _waited += deltaTime;
    if (c.kind == Kind::Wait) {
        // Time beyond the wait is dropped, not passed on: a 1 s wait over frames of 0.4 s ends
        // after the third, at 1.2 s, and the next command starts from zero.
        if (_waited + kTimeEpsilon >= c.seconds) Advance();
        return;
    }
    if (c.kind == Kind::ReadTalks) {
        if (_appliedThisFrame) {
            _releasePhase = !_releasePhase;  // a press frame, then its release frame
        } else if (_talkingNow) {
            _sinceProgress += deltaTime;
        } else {
            _sinceTalk += deltaTime;
        }
        return;
    }
    // A frame without input was spent waiting for an element or a first picture, so the command
    // stays current.
    if (!_appliedThisFrame) return;
    const bool twoFrames = c.kind == Kind::Tap || c.kind == Kind::TapName ||
                           (c.kind == Kind::Key && c.key != ScriptCommand::KeyName::Escape);
    if (twoFrames && !_releasePhase) {
        _releasePhase = true;
        return;
    }
    Advance();
}
