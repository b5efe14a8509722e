// The cost of one frame of the main screen while its gauges animate: the scene's
// frame (dispatch, gauges, timers, animators) and the render pass that builds the
// draw list; and the same with the headless software present on top.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSession.hpp"
#include "backend/Backend.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "scene/MainGameSession.hpp"

namespace {

struct MainScreen {
    std::unique_ptr<tp::Backend> backend;
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    std::unique_ptr<MainGameSession> session;
    MainGuagesCR* guages = nullptr;
    tp::InputSnapshot input;
    int frame = 0;

    MainScreen() {
        tp::Log::SetMinimumLevel(tp::LogLevel::Error);
        tp::BackendOptions options;
        options.headless = true;
        backend = tp::Backend::Create(options);
        session = OpenBenchSession(*backend, mixer, clock);
        session->Frame(1.0f / 60.0f, input);
        DataManager& data = *session->Objects().data;
        data.TutrialIsDone(true);
        session->Objects().controller->ShowMainUIs();
        guages = session->Objects().controller->ShowMainGuages();
        for (int i = 0; i < 30; ++i) Step();
    }
    // One frame; every 200 frames the numbers jump, so the bars and circles keep moving.
    void Step() {
        if (frame++ % 200 == 0) {
            const bool high = (frame / 200) % 2 == 0;
            guages->GuageHP->_nowValue = high ? 900 : 300;
            guages->GuageEXP->_nowValue = high ? 8000 : 2000;
            guages->GuageEN->_nowValue = high ? 9000 : 2500;
        }
        session->Frame(1.0f / 60.0f, input);
    }
};

void BM_MainGuagesFrame(benchmark::State& state) {
    MainScreen screen;
    for (auto _ : state) {
        screen.Step();
        benchmark::DoNotOptimize(screen.session->LastList().commands.size());
    }
}
BENCHMARK(BM_MainGuagesFrame)->Unit(benchmark::kMicrosecond);

void BM_MainGuagesFramePresented(benchmark::State& state) {
    MainScreen screen;
    tp::DrawList list;
    for (auto _ : state) {
        screen.Step();
        screen.session->Draw(list);
        screen.backend->Device().Present(list);
    }
}
BENCHMARK(BM_MainGuagesFramePresented)->Unit(benchmark::kMicrosecond);

}  // namespace
