// The cost of one frame of play, scene plus draw list: an item rising through the
// time machine, and the item list scrolling under the player's finger.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "BenchSession.hpp"
#include "backend/Backend.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/ItemsCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"
#include "scene/MainGameSession.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A returning player on the main screen, rich enough to send forever.
struct Play {
    std::unique_ptr<tp::Backend> backend;
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    std::unique_ptr<MainGameSession> session;
    tp::InputSnapshot input;

    Play() {
        tp::Log::SetMinimumLevel(tp::LogLevel::Error);
        tp::BackendOptions options;
        options.headless = true;
        backend = tp::Backend::Create(options);
        session = OpenBenchSession(*backend, mixer, clock);
        Frame();
        Data().TutrialIsDone(true);
        Controller().ShowMainUIs();
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Frame() { session->Frame(kFrame, input); }
    DataManager& Data() { return *session->Objects().data; }
    GameController& Controller() { return *session->Objects().controller; }
    ItemsCR& Items() { return *Controller().Param.Items; }
    bool Sending() {
        const tp::Animator* animator = Items().GetAnimator();
        return animator != nullptr && animator->IsInState("Sending");
    }
    // Sends the cake and runs the frames until the machine has taken it.
    void StartSend() {
        Data().SetMoney(100000);
        Data().SetEN(10000);
        Controller().eventStart(ItemType::I_Cake);
        for (int i = 0; i < 10 && !Sending(); ++i) Frame();
    }
    // Lets the descendant's answer go by and the send settle.
    void FinishSend() {
        for (int i = 0; i < 600 && Sending(); ++i) Frame();
        if (FukidashiManager* runner = Controller().Param.FukidashiManager) runner->SkipTalk();
        for (int i = 0; i < 120; ++i) Frame();
    }
};

void BM_SendAnimationFrame(benchmark::State& state) {
    Play play;
    play.StartSend();
    int sends = 1;
    for (auto _ : state) {
        if (!play.Sending()) {
            state.PauseTiming();
            play.FinishSend();
            play.StartSend();
            ++sends;
            state.ResumeTiming();
        }
        play.Frame();
        benchmark::DoNotOptimize(play.session->LastList().commands.size());
    }
    // About 144 frames a send (2.4 s at 60 frames a second) shows every frame timed is one of a send.
    state.counters["frames_per_send"] = static_cast<double>(state.iterations()) / sends;
}
BENCHMARK(BM_SendAnimationFrame)->Unit(benchmark::kMicrosecond);

void BM_ItemListScrollFrame(benchmark::State& state) {
    Play play;
    tp::ScrollRect* scroll = nullptr;
    if (const UIManager::Pool* pool = play.Controller().Param.UIManager->FindPool(UIType::ScrollView))
        for (const auto& view : *pool)
            if (UIBase* list = view.Get())
                scroll = list->gameObject().GetComponentInChildren<tp::ScrollRect>();
    if (scroll == nullptr) {
        state.SkipWithError("the item list has no scroll area");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Down to the end and back up every two seconds, as a finger sweeps it.
        const float phase = static_cast<float>(frame++ % 120) / 120.0f;
        scroll->SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(phase * 6.2831853f));
        play.Frame();
        benchmark::DoNotOptimize(play.session->LastList().commands.size());
    }
}
BENCHMARK(BM_ItemListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
