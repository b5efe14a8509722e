// The cost of one frame of the main screen standing still while the world lives:
// he breathes and blinks, dust drifts, the machine's lamps pulse. The scene's frame
// and the render pass that builds the draw list; and the same with the headless
// software present of only what changed on top.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSession.hpp"
#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "scene/MainGameSession.hpp"

namespace {

// A returning player's main screen, as the game starts it from a save whose
// opening is done (the visit talk answered by a tap).
struct LivingMainScreen {
    std::unique_ptr<tp::Backend> backend;
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    std::filesystem::path folder;
    std::unique_ptr<MainGameSession> session;
    tp::InputSnapshot input;

    LivingMainScreen() {
        tp::Log::SetMinimumLevel(tp::LogLevel::Error);
        tp::BackendOptions options;
        options.headless = true;
        backend = tp::Backend::Create(options);
        std::string pattern = (std::filesystem::temp_directory_path() / "tp-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Open();  // the first launch writes the save
        session->SaveNow();
        session.reset();
        auto store = tp::PrefsStore::OpenFile(folder / "prefs.sqlite3");
        store->SetInt("PrefKey_1", 1);  // the opening is done
        store->SetInt("PrefKey_3", 650);
        store->SetInt("PrefKey_5", 7000);
        store->Save();
        store.reset();
        Open();
        for (int i = 0; i < 300; ++i) Frame();
        Tap();  // answers the visit talk
        // Past the gauges' fill and his first breaths: only the idle motions move.
        for (int i = 0; i < 600; ++i) Frame();
    }
    ~LivingMainScreen() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Open() {
        SessionOptions session_options;
        session_options.dataFolder = folder;
        session_options.deviceLanguage = 10;
        session_options.seed = 1;
        session_options.renderDevice = &backend->Device();
        session_options.audio = &mixer;
        session_options.clock = &clock;
        session = std::make_unique<MainGameSession>(session_options);
        Frame();
    }
    void Frame() {
        session->Frame(1.0f / 60.0f, input);
        input.BeginFrame();
    }
    void Tap() {
        input.mousePosition = {225.0f, 400.0f};
        input.mouseDown = input.mouseHeld = true;
        Frame();
        input.mouseHeld = false;
        input.mouseUp = true;
        Frame();
    }
};

void BM_MainScreenAmbientFrame(benchmark::State& state) {
    LivingMainScreen screen;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.session->LastList().commands.size());
    }
}
BENCHMARK(BM_MainScreenAmbientFrame)->Unit(benchmark::kMicrosecond);

void BM_MainScreenAmbientFramePresented(benchmark::State& state) {
    LivingMainScreen screen;
    PresentFrames(state, screen, screen.backend->Device());
}
BENCHMARK(BM_MainScreenAmbientFramePresented)->Unit(benchmark::kMicrosecond);

}  // namespace
