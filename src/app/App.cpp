#include "app/App.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/ScriptRunner.hpp"
#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/GameSession.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameInterval = 1.0 / 60.0;
// A stall (a dragged window, a debugger) does not fast-forward the game.
constexpr double kMaxFrameTime = 0.1;

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
    g_interrupted = 1;
}

class AppScriptHost final : public ScriptHost {
public:
    AppScriptHost(tp::SdlRenderDevice& device, tp::SystemClock& clock, std::filesystem::path folder)
        : _device(device), _clock(clock), _folder(std::move(folder)) {}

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

private:
    tp::SdlRenderDevice& _device;
    tp::SystemClock& _clock;
    std::filesystem::path _folder;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string Milliseconds(Clock::duration d) {
    return std::to_string(static_cast<int>(Seconds(d) * 1000.0 + 0.5));
}

void LogStartUp(Clock::time_point started, Clock::time_point backendStart, Clock::time_point backendReady,
                Clock::time_point presented) {
    tp::Log::Info("First frame presented " + Milliseconds(presented - started) + " ms after start (window " +
                  Milliseconds(backendReady - backendStart) + " ms, game and first frame " +
                  Milliseconds(presented - backendReady) + " ms).");
}

}  // namespace

int RunApp(const AppOptions& options, Clock::time_point started) {
    // The whole script is read first: a bad line stops the run before anything opens.
    std::optional<ScriptRunner> script;
    if (options.script) {
        auto loaded = LoadScript(*options.script);
        if (auto* error = std::get_if<ScriptError>(&loaded)) {
            std::fprintf(stderr, "timeparcel: %s\n", error->Message().c_str());
            return kExitUsage;
        }
        script.emplace(std::get<Script>(std::move(loaded)));
    }

    tp::BackendOptions backendOptions;
    backendOptions.headless = options.headless;
    if (options.size) backendOptions.size = *options.size;
    const Clock::time_point backendStart = Clock::now();
    auto backend = tp::Backend::Create(backendOptions);
    if (!backend) return kExitFailure;
    const Clock::time_point backendReady = Clock::now();
    tp::SdlRenderDevice& device = backend->Device();

    tp::SystemClock clock;
    SessionOptions sessionOptions;
    sessionOptions.dataFolder = tp::ResolveDataFolder(options.dataDir);
    sessionOptions.deviceLanguage = options.language;
    sessionOptions.seed = options.seed;
    sessionOptions.previewTalk = options.previewTalk;
    sessionOptions.renderDevice = &device;
    sessionOptions.audio = &backend->Audio();
    sessionOptions.clock = &clock;
    std::unique_ptr<GameSession> session = CreateGameSession(sessionOptions);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless runs of a script go as fast as they can; a window, or a headless
    // run that only waits to be interrupted, keeps to the display's pace.
    std::optional<double> fixedDt = options.fixedDt;
    if (!fixedDt && options.headless && script) fixedDt = kFrameInterval;
    const bool paced = !fixedDt || (options.headless && !script);
    if (options.headless && !script) tp::Log::Info("Headless without a script: running until interrupted.");

    AppScriptHost host(device, clock, options.screenshotDir);
    tp::InputSnapshot input;
    tp::DrawList list;
    bool redraw = true;  // the first frame is always drawn
    Clock::time_point previous = Clock::now();
    while (g_interrupted == 0) {
        const Clock::time_point frameStart = Clock::now();
        const double realDt = Seconds(frameStart - previous);
        previous = frameStart;

        const tp::WindowEvents events = backend->PumpEvents(input);
        if (events.quit) break;
        redraw = redraw || events.redraw;
        if (script) {
            script->BeforeFrame(input, host);
            if (script->Finished()) break;
        }
        const double dt = fixedDt ? *fixedDt : std::min(realDt, kMaxFrameTime);
        session->Frame(static_cast<float>(dt), input);

        bool presented = false;
        if (redraw || session->WantsRedraw()) {
            list.Clear();
            session->Draw(list);
            device.Present(list);
            presented = true;
            redraw = false;
            if (device.PresentCount() == 1) LogStartUp(started, backendStart, backendReady, Clock::now());
        }
        if (script) script->AfterFrame(dt);
        if (paced) {
            // A present that waits for the display paces the loop itself; the
            // shorter sleep then only guards against a driver that ignores vsync.
            const double interval = presented && device.HasVsync() ? kFrameInterval * 0.85 : kFrameInterval;
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(interval)));
        }
    }
    session->SaveNow();
    session.reset();
    if (script && script->FailedScreenshots() > 0) return kExitFailure;
    return kExitOk;
}
