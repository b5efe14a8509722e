/*
 * Builds and logs the failure line, then aborts if asked to, unless a recovery scope is alive.
 */
#include "engine/sys/Assert.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sys/Log.hpp"

namespace tp {
namespace {
// A count rather than a flag, so scopes can nest. It is shared by all threads, so a scope on one
// also holds back aborts on another.
std::atomic<int> g_recovering{0};
}

ScopedAssertRecovery::ScopedAssertRecovery() {
    ++g_recovering;
}
ScopedAssertRecovery::~ScopedAssertRecovery() {
    --g_recovering;
}

bool AssertFailed(std::string_view condition, std::string_view message, const char* file, int line,
                  bool abort) {
    std::string text = "Assertion failed: ";
    text.append(condition);
    text.append(" (");
    text.append(file != nullptr ? file : "?");
    text.append(":");
    text.append(std::to_string(line));
    text.append("): ");
    text.append(message);
    Log::Error(text);
    if (abort && g_recovering.load() == 0) {
        // A test's log capture would swallow the line; the dying process says it plainly.
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return false;
}

}  // namespace tp
