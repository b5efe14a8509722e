// The cost of one frame of the main screen standing still while the world lives:
// he breathes and blinks, dust drifts, the machine's lamps pulse. The scene's frame
// and the render pass that builds the draw list; and the same with the headless
// software present of only what changed on top.

#include <benchmark/benchmark.h>

#include <memory>

#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "scene/MainGameSession.hpp"

namespace {

struct LivingMainScreen {
    std::unique_ptr<tp::Backend> backend;
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    std::unique_ptr<MainGameSession> session;
    tp::InputSnapshot input;

    LivingMainScreen() {
        tp::Log::SetMinimumLevel(tp::LogLevel::Error);
        tp::BackendOptions options;
        options.headless = true;
        backend = tp::Backend::Create(options);
        SessionOptions session_options;
        session_options.deviceLanguage = 10;
        session_options.seed = 1;
        session_options.renderDevice = &backend->Device();
        session_options.audio = &mixer;
        session_options.clock = &clock;
        SessionOverrides overrides;
        overrides.store = tp::PrefsStore::InMemory();
        session = std::make_unique<MainGameSession>(session_options, std::move(overrides));
        session->Frame(1.0f / 60.0f, input);
        session->Objects().data->TutrialIsDone(true);
        session->Objects().controller->ShowMainUIs();
        session->Objects().controller->ShowMainGuages();
        // Past the gauges' fill and his first breaths: only the idle motions move.
        for (int i = 0; i < 600; ++i) session->Frame(1.0f / 60.0f, input);
    }
};

void BM_MainScreenAmbientFrame(benchmark::State& state) {
    LivingMainScreen screen;
    for (auto _ : state) {
        screen.session->Frame(1.0f / 60.0f, screen.input);
        benchmark::DoNotOptimize(screen.session->LastList().commands.size());
    }
}
BENCHMARK(BM_MainScreenAmbientFrame)->Unit(benchmark::kMicrosecond);

void BM_MainScreenAmbientFramePresented(benchmark::State& state) {
    LivingMainScreen screen;
    tp::DrawList list;
    long presented = 0;
    for (auto _ : state) {
        screen.session->Frame(1.0f / 60.0f, screen.input);
        if (!screen.session->WantsRedraw()) continue;
        screen.session->Draw(list);
        screen.backend->Device().Present(list);
        ++presented;
    }
    state.counters["presented"] =
        benchmark::Counter(static_cast<double>(presented) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainScreenAmbientFramePresented)->Unit(benchmark::kMicrosecond);

}  // namespace
