#pragma once

// The game as the frame benchmarks run it: headless, English, seeded, on a store in memory.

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
