#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/Script.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Vector.hpp"
#include "scene/GameSession.hpp"

struct MemoryUse {
    std::optional<long> residentKb;
    std::optional<long> heapKb;
};

// What a running script may do to the game around it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // The screen in pixels, to place canvas coordinates.
    virtual tp::Vec2 PixelSize() const = 0;
    virtual void ShiftClock(double seconds) = 0;
    // Writes the last presented frame as NAME.png; false when that failed.
    virtual bool SaveScreenshot(const std::string& name) = 0;
    // Whether a frame has been presented yet (a screenshot needs one).
    virtual bool HasPresented() const = 0;
    // The game's answers (GameSession::FindTapTarget and TalkState).
    virtual std::optional<tp::Vec2> FindTapTarget(const std::string& name) const = 0;
    virtual TalkSnapshot TalkState() const = 0;
    // The process's resident memory and its heap in use, in kB; none where the
    // system does not tell them.
    virtual MemoryUse Memory() const = 0;
};

// Plays a script into the frame loop. Commands that take no game time (clock, memory,
// screenshot, quit) run between frames; the others shape the input of the
// frames they span: a press or a release is one frame, a tap is a press frame
// then a release frame, a wait is as many frames as its game time needs.
// Commands that wait for the game (tap @NAME, wait-for @NAME, read-talks) look
// at it before each frame and give up after kGiveUpSeconds of game time, which
// ends the run with Error().
class ScriptRunner {
public:
    static constexpr double kGiveUpSeconds = 30.0;
    // read-talks ends once no talk has run for this long.
    static constexpr double kTalkGapSeconds = 5.0;

    explicit ScriptRunner(Script script) : _script(std::move(script)) {}

    // Before a frame, after the window's own events: runs the commands due now
    // and writes this frame's scripted input over `input`.
    void BeforeFrame(tp::InputSnapshot& input, ScriptHost& host);
    // After the frame, with the game time it advanced.
    void AfterFrame(double deltaTime);
    // The run is over: `quit`, or every command done.
    bool Finished() const { return _quit || _error || _next >= _script.commands.size(); }
    // Why the script stopped before its end ("FILE:LINE: REASON"); empty when it did not.
    const std::optional<std::string>& Error() const { return _error; }
    // Screenshots that could not be written.
    int FailedScreenshots() const { return _failedScreenshots; }

private:
    tp::Vec2 ToInput(tp::Vec2 canvas, const ScriptHost& host) const;
    // This frame presses (or, in a tap's second frame, releases) at the canvas point.
    void Touch(tp::InputSnapshot& input, const ScriptHost& host, tp::Vec2 canvas, bool press);
    // This frame presses or releases where the pointer is.
    void Press(tp::InputSnapshot& input, bool press);
    void Fail(const ScriptCommand& command, const std::string& reason);
    void Advance();
    // Before a frame of tap @NAME and wait-for @NAME: false when the command is done.
    bool NameBeforeFrame(const ScriptCommand& c, tp::InputSnapshot& input, ScriptHost& host);
    // Before a frame of read-talks: false when the command is done.
    bool TalksBeforeFrame(const ScriptCommand& c, tp::InputSnapshot& input, ScriptHost& host);

    Script _script;
    std::size_t _next = 0;
    double _waited = 0.0;        // game time spent in the current command
    bool _releasePhase = false;  // a tap or key tap has pressed; its release is next
    bool _appliedThisFrame = false;
    bool _quit = false;
    bool _held = false;
    bool _pointerSet = false;
    tp::Vec2 _pointer;  // input pixels, origin bottom left
    int _failedScreenshots = 0;
    std::optional<std::string> _error;
    tp::Vec2 _tapPoint;  // canvas units: where tap @NAME and read-talks press and release
    // read-talks
    bool _talkSeen = false;       // a talk has run since the command began
    bool _talkingNow = false;     // the game said so before this frame
    double _sinceTalk = 0.0;      // game time since a talk last ran
    double _sinceProgress = 0.0;  // game time of talk without a page to tap
    int _talksRead = 0;
    int _pagesTapped = 0;
};
