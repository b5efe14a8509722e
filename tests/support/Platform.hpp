#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tp::test {

// What a test may need that not every platform the tests run on has (the test
// programs also run compiled for the browser, under node).
enum class Need {
    Programs,   // starting other programs (the game, the author tool, fork)
    TimeZones,  // a local time zone chosen through TZ
    Sound,      // SDL's audio device (its dummy driver runs on a thread)
    FileLocks,  // a file lock that keeps a second store off a held data folder
    FileTimes,  // a file's modification time set by the test and read back
};

// Why this platform cannot give a test what it needs; nothing when it can.
std::optional<std::string> Lacks(Need need);

}  // namespace tp::test

// Skips the test, with the reason, where the platform lacks what it needs.
#define TP_TEST_NEEDS(need) \
    if (auto tp_lacks_ = ::tp::test::Lacks(::tp::test::Need::need)) GTEST_SKIP() << *tp_lacks_
