#pragma once

#include <chrono>

#include "app/CommandLine.hpp"

// Exit statuses of `timeparcel`.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // no window could open, a screenshot could not be written,
                                        // the script gave up waiting for the game,
                                        // the previewed talk is not in the set
inline constexpr int kExitUsage = 2;    // a bad command line or script: nothing was run

// Runs the game with these options until the window closes, the script ends or
// the process is interrupted; saves on the way out. `started` is when main began.
int RunApp(const AppOptions& options, std::chrono::steady_clock::time_point started);
