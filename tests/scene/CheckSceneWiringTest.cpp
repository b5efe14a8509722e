#include "scene/CheckSceneWiring.hpp"

#include <gtest/gtest.h>

#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "support/Platform.hpp"

namespace {

// The real scene passes the check each time a scene test builds it; this is the other side.
TEST(CheckSceneWiringDeathTest, AMissingWireIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MainSceneParam empty;
    if constexpr (tp::kAssertAborts) {
        TP_TEST_NEEDS(Programs);  // a death test runs in a forked child
        EXPECT_DEATH_IF_SUPPORTED(CheckSceneWiring(empty), "the scene context has no Canvas");
    } else {
        tp::LogCapture log;
        EXPECT_FALSE(CheckSceneWiring(empty));
        EXPECT_TRUE(log.Contains("the scene context has no Canvas"));
        EXPECT_TRUE(log.Contains("the scene context has no FFManager"));
    }
}

}  // namespace
