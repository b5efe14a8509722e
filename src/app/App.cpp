#include "app/App.hpp"

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameLoop.hpp"
#include "app/ScriptRunner.hpp"
#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/GameSession.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Set by SIGINT and SIGTERM: the loop ends and the game saves, as at a window close.
volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
    g_interrupted = 1;
}

std::string Milliseconds(Clock::duration d) {
    return std::to_string(static_cast<int>(std::chrono::duration<double>(d).count() * 1000.0 + 0.5));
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

    // Past a file-size limit a write fails instead of ending the process: the save then
    // reports it and the game plays on.
    std::signal(SIGXFSZ, SIG_IGN);

    tp::BackendOptions backendOptions;
    backendOptions.headless = options.headless;
    if (options.size) backendOptions.size = *options.size;
    if (options.assets) backendOptions.assetRoot = *options.assets;
    const Clock::time_point backendStart = Clock::now();
    auto backend = tp::Backend::Create(backendOptions);
    if (!backend) return kExitFailure;
    const Clock::time_point backendReady = Clock::now();

    tp::SystemClock clock;
    SessionOptions sessionOptions;
    sessionOptions.dataFolder = tp::ResolveDataFolder(options.dataDir);
    if (options.assets) sessionOptions.assetRoot = *options.assets;
    sessionOptions.deviceLanguage = options.language;
    sessionOptions.seed = options.seed;
    sessionOptions.previewTalk = options.previewTalk;
    sessionOptions.demoAds = options.demoAds;
    sessionOptions.renderDevice = &backend->Device();
    sessionOptions.audio = &backend->Audio();
    sessionOptions.clock = &clock;
    sessionOptions.links = &backend->Links();
    std::unique_ptr<GameSession> session = CreateGameSession(sessionOptions);
    // Headless, nobody would see the session's own word of what went wrong: stop at once.
    if (options.headless && session->Failed()) return kExitFailure;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless runs of a script go as fast as they can; a window, or a headless
    // run that only waits to be interrupted, keeps to the display's pace.
    FrameLoopSettings settings;
    settings.fixedDt = options.fixedDt;
    if (!settings.fixedDt && options.headless && script) settings.fixedDt = kFrameInterval;
    settings.paced = !settings.fixedDt || (options.headless && !script);
    settings.screenshotDir = options.screenshotDir;
    settings.traceFile = options.frameTrace;
    settings.onFirstPresent = [&] {
        const Clock::time_point now = Clock::now();
        tp::Log::Info("First frame presented " + Milliseconds(now - started) + " ms after start (window " +
                      Milliseconds(backendReady - backendStart) + " ms, game and first frame " +
                      Milliseconds(now - backendReady) + " ms).");
    };
    settings.shouldStop = [] { return g_interrupted != 0; };
    if (options.headless && !script) tp::Log::Info("Headless without a script: running until interrupted.");

    const FrameLoopResult result =
        RunFrameLoop(*backend, *session, clock, script ? &*script : nullptr, settings);
    const bool failed = session->Failed();
    session.reset();
    if (result.scriptError) {
        std::fprintf(stderr, "timeparcel: %s\n", result.scriptError->c_str());
        return kExitFailure;
    }
    return result.failedScreenshots > 0 || failed ? kExitFailure : kExitOk;
}
