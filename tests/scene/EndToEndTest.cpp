/*
 * Starts the real game binary headless with a three-command script and inspects what it leaves on
 * disk. The test writes the script, waits for the process to exit with 0, then reads the picture,
 * the saved preferences and the log from one temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/prefs/PrefsStore.hpp"

namespace {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty vector, which the size check on the picture
    // catches.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    // Each byte is widened to unsigned before the shift, as a high byte shifted by 24 would
    // overflow an int. The caller makes sure that four bytes follow.
    return (unsigned{bytes[at]} << 24) | (unsigned{bytes[at + 1]} << 16) | (unsigned{bytes[at + 2]} << 8) |
           unsigned{bytes[at + 3]};
}

// The game as a new player's first second of it, run by the real binary headless.
TEST(EndToEnd, AFirstLaunchLeavesAPictureOfTheTapPromptAndAFreshSave) {
    scene_test::TempFolder folder;
    const std::filesystem::path data = folder.path / "data";
    const std::filesystem::path shots = folder.path / "shots";
    const std::filesystem::path script = folder.path / "first.txt";
    {
        // The inner block closes the stream, so the script is fully written before the game reads
        // it.
        std::ofstream out(script);
        out << "# a new player waits a second\nwait 1\nscreenshot first\nquit\n";
    }
    // The quotes keep paths with spaces whole in the shell, and standard error goes to a file for
    // the last check.
    const std::string command = std::string(TP_GAME_BIN) + " --headless --data-dir '" + data.string() +
                                "' --script '" + script.string() + "' --screenshot-dir '" + shots.string() +
                                "' 2>'" + (folder.path / "log.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<unsigned char> png = ReadBytes(shots / "first.png");
    ASSERT_GT(png.size(), 24u);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    // In a PNG the 8-byte signature and the 8-byte head of the first chunk come before the width
    // at 16 and the height at 20.
    EXPECT_EQ(BigEndian(png, 16), 450u);  // the default portrait screen
    EXPECT_EQ(BigEndian(png, 20), 800u);

    auto saved = tp::PrefsStore::OpenFile(data / "prefs.sqlite3");
    ASSERT_TRUE(saved->IsPersistent());
    EXPECT_EQ(saved->GetInt("PrefKey_0"), 1);
    EXPECT_EQ(saved->GetInt("PrefKey_1"), 0);  // the opening is still ahead
    EXPECT_EQ(saved->GetInt("PrefKey_3"), 1000);
    EXPECT_EQ(saved->GetInt("PrefKey_5"), 10000);

    const std::vector<unsigned char> log = ReadBytes(folder.path / "log.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()).find("[error] Register failed."), std::string::npos);
}

}  // namespace
