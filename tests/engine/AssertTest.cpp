#include "engine/sys/Assert.hpp"

#include <gtest/gtest.h>

#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"

namespace tp {
namespace {

TEST(Assert, AHoldingConditionIsTrueSilentAndEvaluatedOnce) {
    LogCapture log;
    int evaluations = 0;
    EXPECT_TRUE(TP_ASSERT(++evaluations == 1, "counted"));
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Assert, TheRecoveringFormLogsTheConditionWhereAndWhyThenReturnsFalse) {
    LogCapture log;
    EXPECT_FALSE(AssertFailed("p != nullptr", "no UIManager wired", "Scene.cpp", 12, false));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].message, "Assertion failed: p != nullptr (Scene.cpp:12): no UIManager wired");
}

TEST(AssertDeathTest, TheAbortingFormDiesSayingWhy) {
    TP_TEST_NEEDS(Programs);  // a death test runs in a forked child
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH_IF_SUPPORTED(AssertFailed("p != nullptr", "no UIManager wired", "Scene.cpp", 12, true),
                              "Assertion failed: p != nullptr \\(Scene.cpp:12\\): no UIManager wired");
}

// The macro takes the form this build was configured for: abort in debug and
// sanitizer builds, log and go on in release.
TEST(AssertDeathTest, TheMacroFollowsTheBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool held = true;
    if constexpr (kAssertAborts) {
        TP_TEST_NEEDS(Programs);
        EXPECT_DEATH_IF_SUPPORTED((void)TP_ASSERT(!held, "wiring"), "Assertion failed: !held .*: wiring");
    } else {
        LogCapture log;
        EXPECT_FALSE(TP_ASSERT(!held, "wiring"));
        EXPECT_EQ(log.Count(LogLevel::Error, "Assertion failed: !held"), 1);
    }
}

}  // namespace
}  // namespace tp
