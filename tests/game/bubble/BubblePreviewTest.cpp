/*
 * Starts the built game as a separate process with a scripted session, then judges the run by its
 * exit status, its log and the screenshots it left. RunPreview writes the script, builds the
 * command line and collects the output; the two tests cover a talk that exists and one that does
 * not.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the real binary headless with a script and returns its exit code; its log goes to `log`.
int RunPreview(const fs::path& folder, const std::string& talk, const std::string& lang,
               const std::string& script, std::string* log) {
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << script;
    const fs::path out = folder / "log.txt";
    // The parts reach the shell unquoted, so folder, talk and language must contain no spaces or
    // shell characters. 2>&1 has to follow the file redirect, or stderr would miss the log.
    const std::string command =
        std::string(TP_GAME_BIN) + " --headless --size 360x640 --data-dir " + (folder / "data").string() +
        " --screenshot-dir " + (folder / "shots").string() + " --script " + (folder / "script.txt").string() +
        " --preview-talk " + talk + " --lang " + lang + " > " + out.string() + " 2>&1";
    // Blocks until the game has ended, so the log is complete when read. The result is a wait
    // status: 0 means exit code 0, but other codes must be unpacked with WEXITSTATUS.
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    log->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return status;
}

TEST(BubblePreview, PlaysAShippedTalkAndLeavesScreenshotsWithoutASave) {
    TP_TEST_NEEDS(Programs);
    const tp::test::TempFolder temp;
    const fs::path& folder = temp.path();
    std::string log;
    const int status =
        RunPreview(folder, "I_Cake_0", "en",
                   "wait 1\nscreenshot first\ntap 180 300\ntap 180 300\nwait 1\nkey escape\nwait 1.5\n"
                   "screenshot second\nquit\n",
                   &log);
    EXPECT_EQ(status, 0) << log;
    EXPECT_TRUE(fs::exists(folder / "shots/first.png")) << log;
    EXPECT_TRUE(fs::exists(folder / "shots/second.png")) << log;
    // An exit code of 0 is not enough: the run must also have logged no error.
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST(BubblePreview, AnUnknownTalkIsNamedInTheLogAndFailsTheRun) {
    TP_TEST_NEEDS(Programs);
    const tp::test::TempFolder temp;
    const fs::path& folder = temp.path();
    std::string log;
    const int status = RunPreview(folder, "No_Such_Talk", "ja", "wait 0.2\nquit\n", &log);
    // An author's script must notice: the run fails.
    ASSERT_TRUE(WIFEXITED(status)) << log;
    // Has a meaning only for a process that exited by itself, which is why the check above is an
    // assertion.
    EXPECT_EQ(WEXITSTATUS(status), 1) << log;
    EXPECT_NE(log.find("Preview: the Japanese talk set has no talk \"No_Such_Talk\"."), std::string::npos)
        << log;
}

}  // namespace
