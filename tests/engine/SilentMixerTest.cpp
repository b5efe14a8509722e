#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/sys/Log.hpp"
#include "support/TempFolder.hpp"

namespace {

// Where nothing is heard, a missing sound is still a damaged install worth one line.
TEST(SilentMixer, AMissingSoundIsReportedOnceWhenItChecksTheAssets) {
    const tp::test::TempFolder folder;
    folder.Write("Sounds/Here.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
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

TEST(SilentMixer, ASoundFileThatIsNoSoundIsReportedOnce) {
    const tp::test::TempFolder folder;
    folder.Write("Sounds/Noise.wav", "<html>not a sound</html>");
    folder.Write("Sounds/Music.ogg", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));  // a WAV by another name
    tp::SilentMixer checking(folder.path());
    tp::LogCapture log;
    for (int load = 0; load < 2; ++load) {
        checking.LoadClip("Sounds/Noise");
        checking.LoadClip("Sounds/Music");
    }
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 2);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Noise.wav cannot be read (not a WAV file)"), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Music.ogg cannot be read (not an Ogg Vorbis file)"), 1);
}

}  // namespace
