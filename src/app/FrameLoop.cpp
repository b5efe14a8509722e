#include "app/FrameLoop.hpp"

#include <algorithm>
#include <thread>

#include "app/ResidentMemory.hpp"
#include "backend/Backend.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/GameSession.hpp"

namespace {

using Clock = std::chrono::steady_clock;

class LoopScriptHost final : public ScriptHost {
public:
    LoopScriptHost(tp::SdlRenderDevice& device, GameSession& session, tp::SystemClock& clock,
                   std::filesystem::path folder)
        : _device(device), _session(session), _clock(clock), _folder(std::move(folder)) {}

    tp::Vec2 PixelSize() const override { return _device.PixelSize(); }
    void ShiftClock(double seconds) override { _clock.Shift(seconds); }
    bool HasPresented() const override { return _device.PresentCount() > 0; }
    bool SaveScreenshot(const std::string& name) override {
        std::error_code ec;
        std::filesystem::create_directories(_folder, ec);
        if (ec) {
            tp::Log::Error("Screenshot folder " + _folder.string() + " cannot be made: " + ec.message());
            return false;
        }
        const std::filesystem::path file = _folder / (name + ".png");
        if (!_device.SaveScreenshot(file.string())) return false;
        tp::Log::Info("Screenshot " + file.string());
        return true;
    }
    std::optional<tp::Vec2> FindTapTarget(const std::string& name) const override {
        return _session.FindTapTarget(name);
    }
    TalkSnapshot TalkState() const override { return _session.TalkState(); }
    MemoryUse Memory() const override { return {ReadResidentKilobytes(), ReadHeapInUseKilobytes()}; }

private:
    tp::SdlRenderDevice& _device;
    GameSession& _session;
    tp::SystemClock& _clock;
    std::filesystem::path _folder;
};

}  // namespace

FrameLoopResult RunFrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock,
                             ScriptRunner* script, const FrameLoopSettings& settings) {
    tp::SdlRenderDevice& device = backend.Device();
    LoopScriptHost host(device, session, clock, settings.screenshotDir);
    FrameLoopResult result;
    tp::InputSnapshot input;
    tp::DrawList list;
    bool redraw = true;  // the first frame is always drawn
    Clock::time_point previous = Clock::now();
    while (!settings.shouldStop || !settings.shouldStop()) {
        const Clock::time_point frameStart = Clock::now();
        const double realDt = std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;

        const tp::WindowEvents events = backend.PumpEvents(input);
        if (events.quit) break;
        redraw = redraw || events.redraw;
        if (script != nullptr) {
            script->BeforeFrame(input, host);
            if (script->Finished()) break;
        }
        const double dt = settings.fixedDt ? *settings.fixedDt : std::min(realDt, kMaxFrameTime);
        session.Frame(static_cast<float>(dt), input);
        ++result.frames;

        bool presented = false;
        if (redraw || session.WantsRedraw()) {
            list.Clear();
            session.Draw(list);
            device.Present(list);
            presented = true;
            redraw = false;
            if (device.PresentCount() == 1 && settings.onFirstPresent) settings.onFirstPresent();
        }
        if (script != nullptr) script->AfterFrame(dt);
        if (settings.paced) {
            // A present that waits for the display paces the loop itself; the
            // shorter sleep then only guards against a driver that ignores vsync.
            const double interval = presented && device.HasVsync() ? kFrameInterval * 0.85 : kFrameInterval;
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(interval)));
        }
    }
    session.SaveNow();
    if (script != nullptr) {
        result.failedScreenshots = script->FailedScreenshots();
        result.scriptError = script->Error();
    }
    return result;
}
