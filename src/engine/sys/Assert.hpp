#pragma once

#include <string_view>

// TP_ASSERT(cond, message) checks a programmer's mistake (a missing wiring, a
// broken invariant), never bad data, which gets a log line and a fallback instead.
// It evaluates to the condition, so the caller can recover where the build goes on:
//
//     if (!TP_ASSERT(param.UIManager != nullptr, "no UIManager wired")) return;
//
// With TP_ASSERT_ABORTS (debug and sanitizer builds, set by CMake) a failure logs
// and aborts, so the mistake is found where it happens; otherwise it logs an error
// line and the caller's recovery runs.
namespace tp {

#ifdef TP_ASSERT_ABORTS
inline constexpr bool kAssertAborts = true;
#else
inline constexpr bool kAssertAborts = false;
#endif

// Logs "Assertion failed: CONDITION (FILE:LINE): MESSAGE" as an error, then aborts
// when `abort` is set; returns false otherwise. TP_ASSERT's slow path.
bool AssertFailed(std::string_view condition, std::string_view message, const char* file, int line,
                  bool abort);

// While one lives, failed assertions log and recover even where they would abort, so a
// test of a debug build can reach the fallback that release builds take.
class ScopedAssertRecovery {
public:
    ScopedAssertRecovery();
    ~ScopedAssertRecovery();
    ScopedAssertRecovery(const ScopedAssertRecovery&) = delete;
    ScopedAssertRecovery& operator=(const ScopedAssertRecovery&) = delete;
};

}  // namespace tp

#define TP_ASSERT(cond, message) \
    (static_cast<bool>(cond)     \
         ? true                  \
         : ::tp::AssertFailed(#cond, (message), __FILE__, __LINE__, ::tp::kAssertAborts))
