#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/sys/Log.hpp"

namespace fuzz {

// The readers log every refusal; printing millions of lines would be most of a run's time.
// TP_FUZZ_LOG=1 keeps the log, for replaying one input.
inline bool LogWanted() {
    return std::getenv("TP_FUZZ_LOG") != nullptr;
}
inline void SilenceLog() {
    if (!LogWanted()) tp::Log::ExchangeSink([](tp::LogLevel, std::string_view) {});
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of a reader (a round trip that changes its result) is a finding
// like a crash, so it ends the run the same way and leaves the input behind.
#define FUZZ_CHECK(cond, what)                                                   \
    do {                                                                         \
        if (!(cond)) {                                                           \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s)\n", (what), #cond); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)

}  // namespace fuzz
