#pragma once

// The game as the frame benchmarks run it: headless, English, seeded, on a store in memory.

#include <benchmark/benchmark.h>

#include <memory>

#include "backend/Backend.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "scene/MainGameSession.hpp"

inline std::unique_ptr<MainGameSession> OpenBenchSession(tp::Backend& backend, tp::AudioMixer& mixer,
                                                         tp::LocalClock& clock) {
    SessionOptions options;
    options.deviceLanguage = tp::SystemLanguage::English;
    options.seed = 1;
    options.renderDevice = &backend.Device();
    options.audio = &mixer;
    options.clock = &clock;
    SessionOverrides overrides;
    overrides.store = tp::PrefsStore::InMemory();
    return std::make_unique<MainGameSession>(options, std::move(overrides));
}

// Runs a frame of `screen` per iteration and presents what it draws on `device`,
// counting the frames shown ("presented", per frame) and the share of the screen
// a shown frame draws again ("redrawn").
template <class Screen>
void PresentFrames(benchmark::State& state, Screen& screen, tp::SdlRenderDevice& device) {
    tp::DrawList list;
    long presented = 0;
    double redrawn = 0.0;
    for (auto _ : state) {
        screen.Frame();
        if (!screen.session->WantsRedraw()) continue;
        screen.session->Draw(list);
        device.Present(list);
        if (!device.LastPresented()) continue;
        ++presented;
        redrawn += static_cast<double>(device.LastRedrawnPixels());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["presented"] = benchmark::Counter(static_cast<double>(presented) / frames);
    const tp::Vec2 size = device.PixelSize();
    state.counters["redrawn"] = benchmark::Counter(
        presented > 0 ? redrawn / static_cast<double>(presented) / (size.x * size.y) : 0.0);
}
