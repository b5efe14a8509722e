/*
 * Runs the game one frame per Step: window events are pumped into the input snapshot, the script
 * may add to it, the session advances, and a frame is drawn only when something asks for it. The
 * script reaches the window, session and clock through Host, while Trace writes timed events when
 * a trace file is set. RunFrameLoop calls Step until it returns false, sleeps between frames as
 * FramePacer says, and then calls Finish, which saves the game and collects the script's outcome.
 */
#include "app/FrameLoop.hpp"

#include <algorithm>
#include <ctime>
#include <thread>

#include "app/FramePacer.hpp"
#include "backend/Backend.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/GameSession.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The pacer counts in plain seconds from the steady clock's epoch; RunFrameLoop turns its answer
// back into a time point of the same clock, so both conversions must keep that epoch.
double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

}  // namespace

class FrameLoop::Host final : public ScriptHost {
public:
    Host(tp::SdlRenderDevice& device, GameSession& session, tp::SystemClock& clock,
         std::filesystem::path folder)
        : _device(device), _session(session), _clock(clock), _folder(std::move(folder)) {}

    tp::Vec2 PixelSize() const override { return _device.PixelSize(); }
    void ShiftClock(double seconds) override { _clock.Shift(seconds); }
    bool HasPresented() const override { return _device.PresentCount() > 0; }
    bool SaveScreenshot(const std::string& name) override {
        // A folder that already exists makes create_directories return false without setting an
        // error, so the error code is tested and not the return value.
        std::error_code ec;
        std::filesystem::create_directories(_folder, ec);
        if (ec) {
            tp::Log::Error("Screenshot folder " + _folder.string() + " cannot be made: " + ec.message());
            return false;
        }
        // The suffix is appended rather than swapped in, so a name with a dot keeps all of it:
        // "menu.1" becomes "menu.1.png".
        const std::filesystem::path file = _folder / (name + ".png");
        if (!_device.SaveScreenshot(file.string())) return false;
        tp::Log::Info("Screenshot " + file.string());
        return true;
    }
    std::optional<tp::Vec2> FindTapTarget(const std::string& name) const override {
        return _session.FindTapTarget(name);
    }
    TalkSnapshot TalkState() const override { return _session.TalkState(); }

private:
    // Borrowed, not owned: the device, session and clock must outlive the loop.
    tp::SdlRenderDevice& _device;
    GameSession& _session;
    tp::SystemClock& _clock;
    std::filesystem::path _folder;
};

// Lines of "WALL CPU EVENT": seconds since the loop began, and the process's CPU
// seconds (all threads), so a script can cut a run into phases after the fact.
class FrameLoop::Trace {
public:
    explicit Trace(const std::filesystem::path& file)
        : _file(std::fopen(file.string().c_str(), "w")), _start(Clock::now()) {
        // A trace that cannot be opened costs one warning; Line then returns early and the run
        // goes on.
        if (_file == nullptr) tp::Log::Warning("The frame trace " + file.string() + " cannot be written.");
    }
    ~Trace() {
        if (_file != nullptr) std::fclose(_file);
    }
    // A copy would close the same file twice.
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void Line(const char* event) {
        if (_file == nullptr) return;
        const double wall = std::chrono::duration<double>(Clock::now() - _start).count();
        // CPU time is not counted from the loop's start as the wall time is, so compare
        // differences between lines: 2.0 to 2.5 CPU seconds over one wall second is half a core.
        const double cpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        std::fprintf(_file, "%.6f %.6f %s\n", wall, cpu, event);
        std::fflush(_file);  // a script reads it while the game runs
    }
    // The talk's state as it changes: "typing" while a page types, "complete" when it waits.
    void Talk(const TalkSnapshot& talk) {
        const char* state = !talk.talking ? "talk none" : talk.pageComplete ? "talk complete" : "talk typing";
        // Compares pointers, not text, which works because the state is always one of the literals
        // above. The null start value makes the first call write a line even when nobody talks.
        if (state == _talk) return;
        _talk = state;
        Line(state);
    }

private:
    std::FILE* _file;
    Clock::time_point _start;
    const char* _talk = nullptr;
};

// Host reads the folder from the _settings member because the parameter has been moved from by
// then; _settings must therefore stay declared before _host.
FrameLoop::FrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock, ScriptRunner* script,
                     FrameLoopSettings settings)
    : _backend(backend),
      _session(session),
      _script(script),
      _settings(std::move(settings)),
      _host(std::make_unique<Host>(backend.Device(), session, clock, _settings.screenshotDir)) {
    if (!_settings.traceFile.empty()) _trace = std::make_unique<Trace>(_settings.traceFile);
}

// Defined here because Host and Trace are complete types only in this file, and the unique_ptr
// members need that to delete them.
FrameLoop::~FrameLoop() = default;

bool FrameLoop::Step() {
    // Cleared before the early returns, so Presented() is false after a step that ends the loop.
    _presented = false;
    if (_settings.shouldStop && _settings.shouldStop()) return false;
    const Clock::time_point frameStart = Clock::now();
    // The first step has no earlier frame to measure from and so runs with zero elapsed time.
    const double realDt = _previous ? std::chrono::duration<double>(frameStart - *_previous).count() : 0.0;
    _previous = frameStart;

    tp::SdlRenderDevice& device = _backend.Device();
    const tp::WindowEvents events = _backend.PumpEvents(_input);
    if (events.quit) return false;
    if (events.redraw) device.Invalidate();
    _redraw = _redraw || events.redraw;
    if (_script != nullptr) {
        // Runs after the events are pumped and before the session's frame, so input added by the
        // script counts in this same frame. A script that finishes here ends the loop before the
        // game advances.
        _script->BeforeFrame(_input, *_host);
        if (_script->Finished()) return false;
    }
    // A real gap of 0.35 s is cut to 0.1 s, whereas a fixed step is used as given, without the
    // cap.
    const double dt = _settings.fixedDt ? *_settings.fixedDt : std::min(realDt, kMaxFrameTime);
    _session.Frame(static_cast<float>(dt), _input);
    ++_result.frames;

    if (_redraw || _session.WantsRedraw()) {
        _list.Clear();
        _session.Draw(_list);
        device.Present(_list);
        _presented = device.LastPresented();
        _redraw = false;
        if (_presented && device.PresentCount() == 1 && _settings.onFirstPresent) _settings.onFirstPresent();
    }
    if (_trace) {
        if (_presented) _trace->Line("present");
        _trace->Talk(_session.TalkState());
    }
    // The script is given the same dt as the game, so its waits follow game time and not wall
    // time.
    if (_script != nullptr) _script->AfterFrame(dt);
    return true;
}

FrameLoopResult FrameLoop::Finish() {
    // Written before the save, so the time spent saving falls outside the traced run.
    if (_trace) _trace->Line("end");
    _session.SaveNow();
    if (_script != nullptr) {
        _result.failedScreenshots = _script->FailedScreenshots();
        _result.scriptError = _script->Error();
    }
    return _result;
}

FrameLoopResult RunFrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock,
                             ScriptRunner* script, const FrameLoopSettings& settings) {
    FrameLoop loop(backend, session, clock, script, settings);
    tp::SdlRenderDevice& device = backend.Device();
    FramePacer pacer(backend.RefreshRate(), device.HasVsync());
    while (loop.Step()) {
        if (!settings.paced) continue;
        // Presented() is tested first because WantsProbe counts each call as a shown frame. With
        // ten frames to pass, the eleventh shown one starts the probes, and the inner loop repeats
        // that frame until the pacer has its three timings.
        if (loop.Presented() && pacer.WantsProbe())
            while (pacer.Probing()) pacer.NoteProbe(device.PresentAgain());
        const double next =
            pacer.NextFrameAt(Seconds(Clock::now()), loop.Presented(), device.LastPresentSeconds());
        // A time already past makes sleep_until return at once, which is how a present that waits
        // by itself paces the loop.
        std::this_thread::sleep_until(Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next))));
    }
    return loop.Finish();
}
