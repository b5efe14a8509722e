#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/sys/Log.hpp"
#include "support/TempFolder.hpp"

namespace {

// Where nothing is heard, a missing sound is still a damaged install worth one line.
TEST(SilentMixer, AMissingSoundIsReportedOnceWhenItChecksTheAssets) {
    const tp::test::TempFolder folder;
    folder.Write("Sounds/Here.wav", "RIFF");
    tp::SilentMixer checking(folder.path());
    tp::LogCapture log;
    for (int load = 0; load < 3; ++load) {
        EXPECT_NE(checking.LoadClip("Sounds/Here"), nullptr);
        EXPECT_NE(checking.LoadClip("Sounds/Gone"), nullptr);  // still a clip: it plays nothing
    }
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Sound \"Sounds/Gone\" not found"), 1);

    tp::SilentMixer unchecked;  // the tests' mixer knows no asset folder
    unchecked.LoadClip("Sounds/Gone");
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 1);
}

}  // namespace
