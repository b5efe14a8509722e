// One frame of the game while the ending's story types over its picture: the
// scene's frame (the text panel's typing, its sound, the animators) and the draw
// list, on the headless screen with the real font and the real talk set.

#include <benchmark/benchmark.h>

#include <memory>

#include "backend/Backend.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/Text.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/ending/PanelEndingTextCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/UIManager.hpp"
#include "scene/MainGameSession.hpp"

namespace {

void BM_FrameWhileTheEndingTextTypes(benchmark::State& state) {
    tp::Log::SetMinimumLevel(tp::LogLevel::Error);
    tp::BackendOptions options;
    options.headless = true;
    auto backend = tp::Backend::Create(options);
    if (!backend) {
        state.SkipWithError("no headless screen");
        return;
    }
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    SessionOptions sessionOptions;
    sessionOptions.deviceLanguage = static_cast<int>(state.range(0));
    sessionOptions.seed = 1;
    sessionOptions.renderDevice = &backend->Device();
    sessionOptions.audio = &mixer;
    sessionOptions.clock = &clock;
    SessionOverrides overrides;
    overrides.store = tp::PrefsStore::InMemory();
    MainGameSession session(sessionOptions, std::move(overrides));
    tp::InputSnapshot input;
    session.Frame(1.0f / 60.0f, input);
    EndingSceneController& ending = *session.Objects().controller->Param.EndingSceneController;
    int frames = 0;
    for (auto _ : state) {
        if (frames % 90 == 0) {  // 1.5 s: the first page is still typing
            state.PauseTiming();
            ending.StartEnding(EndingType::ED_FindPeople, true);
            for (int i = 0; i < 45; ++i) session.Frame(1.0f / 60.0f, input);  // past the fade-in
            state.ResumeTiming();
        }
        session.Frame(1.0f / 60.0f, input);
        ++frames;
        benchmark::DoNotOptimize(session.LastList().commands.data());
    }
    const auto* text =
        dynamic_cast<const PanelEndingTextCR*>(session.Objects().ui->ShowUI(UIType::EndingText));
    if (text == nullptr || !text->_touchEnable || text->TextMain->text.empty())
        state.SkipWithError("the ending text did not type");
}
BENCHMARK(BM_FrameWhileTheEndingTextTypes)
    ->Arg(tp::SystemLanguage::English)
    ->Arg(tp::SystemLanguage::Japanese)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
