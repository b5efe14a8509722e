// One frame of the GPU path: the returning player's main screen while the world
// lives (he breathes and blinks, dust drifts, the lamps pulse), its changed
// regions redrawn into the render target that holds the frame, which is then
// copied to the window and shown. Over the software renderer's target (no
// display needed), and over a real GPU renderer in a hidden window when there is
// a display (SDL_RENDER_DRIVER=opengl under Xvfb: llvmpipe).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSession.hpp"
#include "backend/Backend.hpp"
#include "backend/SdlHandles.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "scene/MainGameSession.hpp"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct LivingScreen {
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    std::unique_ptr<MainGameSession> session;
    tp::InputSnapshot input;

    explicit LivingScreen(tp::SdlRenderDevice& device) {
        SessionOptions options;
        options.deviceLanguage = tp::SystemLanguage::English;
        options.seed = 1;
        options.renderDevice = &device;
        options.audio = &mixer;
        options.clock = &clock;
        SessionOverrides overrides;
        overrides.store = tp::PrefsStore::InMemory();
        overrides.store->SetInt("PrefKey_1", 1);  // the opening is done
        overrides.store->SetInt("PrefKey_3", 650);
        overrides.store->SetInt("PrefKey_5", 7000);
        session = std::make_unique<MainGameSession>(options, std::move(overrides));
        for (int i = 0; i < 300; ++i) Frame();
        input.mousePosition = {kWidth * 0.5f, kHeight * 0.5f};  // answers the visit talk
        input.mouseDown = input.mouseHeld = true;
        Frame();
        input.mouseHeld = false;
        input.mouseUp = true;
        Frame();
        for (int i = 0; i < 600; ++i) Frame();  // past the gauges' fill
    }
    void Frame() {
        session->Frame(1.0f / 60.0f, input);
        input.BeginFrame();
    }
};

void RunFrames(benchmark::State& state, tp::SdlRenderDevice& device) {
    LivingScreen screen(device);
    PresentFrames(state, screen, device);
}

void BM_GpuPathFrameOverSoftwareTarget(benchmark::State& state) {
    tp::Log::SetMinimumLevel(tp::LogLevel::Error);
    auto device = tp::SdlRenderDevice::CreateHeadless(kWidth, kHeight, tp::Resources::DefaultRoot(),
                                                      tp::SdlRenderDevice::Composition::Target);
    if (!device) {
        state.SkipWithError("no in-memory renderer");
        return;
    }
    RunFrames(state, *device);
}
BENCHMARK(BM_GpuPathFrameOverSoftwareTarget)->Unit(benchmark::kMicrosecond);

void BM_GpuPathFrameInAWindow(benchmark::State& state) {
    tp::Log::SetMinimumLevel(tp::LogLevel::Error);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    {
        tp::sdl::Window window(SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer == nullptr) {
            state.SkipWithError("no accelerated renderer");
        } else {
            tp::SdlRenderDevice device(renderer, tp::Resources::DefaultRoot());
            state.SetLabel(device.RendererName());
            RunFrames(state, device);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_GpuPathFrameInAWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
