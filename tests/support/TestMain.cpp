#include <gtest/gtest.h>

#include "engine/sys/Log.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Information lines of the code under test would drown the test output.
    tp::Log::SetMinimumLevel(tp::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
