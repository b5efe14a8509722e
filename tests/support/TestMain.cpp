#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sys/Log.hpp"
#include "support/TempFolder.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Information lines of the code under test would drown the test output.
    tp::Log::SetMinimumLevel(tp::LogLevel::Warning);
    // Pictures rasterised by the tests (and the games they start) are cached in a
    // folder of this run, not in the user's cache.
    tp::test::TempFolder cache;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
