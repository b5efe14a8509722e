/*
 * Runs the built game as a separate process through the shell and judges it from outside, by exit
 * status, output, screenshots and the save it leaves. A test writes a script into its temporary
 * folder, starts the game on it and waits for it to end; stdout and stderr go to files there and
 * are read back afterwards. Status 0 stands for a finished script, 1 for a run that failed after
 * it began, and 2 for bad options or a script that was refused. Saves are opened with the game's
 * own store class once the process has ended.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.hpp"
#include "support/Platform.hpp"
#include "support/PngHeader.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// The real binary, run in a folder of its own for each test.
class EndToEnd : public ::testing::Test {
protected:
    // The fixture's SetUp runs before each test here, so the requirement need not be repeated in
    // the test bodies.
    void SetUp() override { TP_TEST_NEEDS(Programs); }
    fs::path WriteScript(const std::string& text) {
        // The name is fixed, so a second call in one test replaces the first script. The temporary
        // stream closes at the end of its statement, which puts the text on disk before the game
        // is started.
        const fs::path file = dir / "run.txt";
        std::ofstream(file) << text;
        return file;
    }
    // Runs the game with the arguments; its exit status, stdout and stderr.
    int Run(const std::vector<std::string>& args) {
        // Each argument is quoted by itself so that the shell hands it over whole: {"--size",
        // "360x640"} becomes '--size' '360x640', followed by the two redirections.
        std::string command = Quote(TP_GAME_BIN);
        for (const std::string& a : args) {
            command += ' ';
            command += Quote(a);
        }
        command += " >";
        command += Quote((dir / "out").string());
        command += " 2>";
        command += Quote((dir / "err").string());
        // The call returns only when the command has ended, so both output files are complete when
        // they are read below.
        const int status = std::system(command.c_str());
        out = Slurp(dir / "out");
        err = Slurp(dir / "err");
        // The exit code may be taken from the wait status only after a normal exit. -1 lies
        // outside the range 0 to 255 of real exit codes, so it matches no status a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A headless run of the script with its own data and screenshot folders.
    int RunScript(const fs::path& script, const fs::path& shots, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--headless",    "--data-dir",       (dir / "D").string(), "--script",
                                      script.string(), "--screenshot-dir", shots.string()};
        // Extra options come after the fixed ones; the save stays in D, where the tests look for
        // it.
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
    // A file that cannot be opened gives an empty string, so a missing output shows up as a failed
    // search in the test and not as an exception.
    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Single quotes stop the shell from expanding or splitting the text. The text must hold no
    // single quote itself, since that would end the quoting early.
    static std::string Quote(std::string_view text) {
        std::string quoted = "'";
        quoted += text;
        quoted += '\'';
        return quoted;
    }

    // Width and height from a PNG's header; (0, 0) when it is not a PNG.
    static std::pair<unsigned, unsigned> PngSize(const fs::path& file) {
        const tp::test::PngHeader header = tp::test::ReadPngHeader(file);
        return {header.width, header.height};
    }

    // Must stay declared before dir: members are initialised in the order of declaration, and dir
    // takes its path from this one.
    tp::test::TempFolder folder;
    const fs::path dir = folder.path();
    std::string out;
    std::string err;
};

TEST_F(EndToEnd, FirstLaunchLeavesAScreenshotAndAFreshSave) {
    const fs::path script = WriteScript("# first launch\nwait 1\nscreenshot first\nquit\n");
    const fs::path data = dir / "D";
    const int status = RunScript(script, dir / "shots");
    ASSERT_EQ(status, 0) << err;
    // The u suffixes make the pair's type the same as the one PngSize returns. No --size is given,
    // so this is the default screen.
    EXPECT_EQ(PngSize(dir / "shots" / "first.png"), std::make_pair(450u, 800u));
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.sqlite3"));
}

TEST_F(EndToEnd, SizeSetsTheHeadlessScreenAndTheScriptMayEndWithoutQuit) {
    // The tap lands in the middle of the 360x640 screen, and the script simply runs out after its
    // last line.
    const fs::path script = WriteScript("wait 0.1\ntap 180 320\nscreenshot small\n");
    const int status = RunScript(script, dir / "shots", {"--size", "360x640"});
    ASSERT_EQ(status, 0) << err;
    EXPECT_EQ(PngSize(dir / "shots" / "small.png"), std::make_pair(360u, 640u));
}

TEST_F(EndToEnd, ABadScriptLineStopsTheRunBeforeItStarts) {
    // The bad line comes second, after a good one, to show that the script is checked as a whole
    // before its first command runs.
    const fs::path script = WriteScript("wait 1\njump 3\nscreenshot never\n");
    const fs::path data = dir / "D";
    const int status = RunScript(script, dir / "shots");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find(script.string().append(":2: unknown command \"jump\"")), std::string::npos) << err;
    // Neither folder exists, so the refusal came before the game made its save or its screenshot
    // folder.
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(dir / "shots"));
}

TEST_F(EndToEnd, AMissingScriptIsAUsageError) {
    const int status = RunScript(dir / "none.txt", dir / "shots");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("none.txt: cannot be read"), std::string::npos) << err;
}

TEST_F(EndToEnd, HelpAndBadOptions) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.find("usage: timeparcel"), std::string::npos);
    EXPECT_NE(out.find("--script FILE"), std::string::npos);
    EXPECT_NE(out.find("tap @NAME"), std::string::npos);
    EXPECT_NE(out.find("read-talks"), std::string::npos);
    // This run replaces out and err, so the help text must be checked before it.
    EXPECT_EQ(Run({"--warp-speed"}), 2);
    EXPECT_NE(err.find("unknown option \"--warp-speed\""), std::string::npos) << err;
}

TEST_F(EndToEnd, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path script = WriteScript("wait 0.1\nscreenshot x\n");
    // A regular file takes the place of the screenshot folder, so no folder can be made or written
    // to there.
    std::ofstream(dir / "file") << "not a folder";
    const int status = RunScript(script, dir / "file");
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("Screenshot folder"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_regular_file(dir / "D" / "prefs.sqlite3"));  // the run still saved
}

// The saved values of a data folder, without the two moments of the last HP and
// EN step, which follow the real clock.
std::map<std::string, tp::PrefsStore::Value, std::less<>> SavedValues(const fs::path& data) {
    auto store = tp::PrefsStore::OpenFile(data / "prefs.sqlite3");
    auto values = store->Values();
    values.erase("PrefKey_7");
    values.erase("PrefKey_8");
    return values;
}

TEST_F(EndToEnd, TapByNameFindsTheTapToStartPromptOfAFreshSave) {
    // The tap starts the opening, whose first talk puts up his bubble.
    const fs::path script = WriteScript("tap @TapToStart\nwait-for @Fukidashi\nquit\n");
    // The status is the whole check: a named element that does not come in time would end the run
    // with a failure.
    ASSERT_EQ(RunScript(script, dir / "shots"), 0) << err;
}

TEST_F(EndToEnd, ReadTalksReadsAPreviewedTalkToItsEnd) {
    // The talk's pages are the lines of its source.
    std::ifstream csv(fs::path(TP_SOURCE_DIR) / "assets/Talk/src/EN/items.csv");
    int pages = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test. The comma keeps out longer names that begin the same way.
    for (std::string line; std::getline(csv, line);) pages += line.rfind("I_Cake_0,", 0) == 0 ? 1 : 0;
    // Stops here when the source could not be read, which counts 0 pages, and makes sure that
    // reading to the end means turning at least one page.
    ASSERT_GT(pages, 1);

    const fs::path script = WriteScript("read-talks\nscreenshot read\nquit\n");
    ASSERT_EQ(RunScript(script, dir / "shots", {"--preview-talk", "I_Cake_0", "--lang", "en"}), 0) << err;
    const std::string log = out + err;
    EXPECT_NE(log.find("Preview: end of the talk \"I_Cake_0\"."), std::string::npos) << log;
    EXPECT_NE(log.find("Script line 1: read " + std::to_string(pages) + " pages of 1 talk."),
              std::string::npos)
        << log;
    EXPECT_TRUE(fs::is_regular_file(dir / "shots" / "read.png"));
}

TEST_F(EndToEnd, AnElementThatNeverComesStopsTheRunAtItsLineAndSavesNothingOfItsOwn) {
    const fs::path script = WriteScript("wait 1\ntap @NoSuchThing\nscreenshot never\n");
    const int status = Run({"--headless", "--data-dir", (dir / "D").string(), "--script", script.string(),
                            "--screenshot-dir", (dir / "shots").string()});
    EXPECT_EQ(status, 1);
    EXPECT_NE(
        err.find(script.string() + ":2: no element \"NoSuchThing\" took a tap within 30 s of game time"),
        std::string::npos)
        << err;
    // The screenshot is on the line after the failed tap, so its absence shows that the script
    // went no further.
    EXPECT_FALSE(fs::exists(dir / "shots" / "never.png"));

    // The same time passed without the command.
    const fs::path plain = dir / "plain.txt";
    // The stopped run spent 1 s waiting and 30 s looking for the element; 1 + 30 s here gives the
    // game the same time to change its values by itself.
    std::ofstream(plain) << "wait 1\nwait 30\n";
    ASSERT_EQ(Run({"--headless", "--data-dir", (dir / "P").string(), "--script", plain.string(),
                   "--screenshot-dir", (dir / "shots").string()}),
              0)
        << err;
    // When the plain run wrote no save in that time, the stopped one must have none either.
    // Otherwise the two saves must agree in all but the clock moments.
    if (!fs::exists(dir / "P" / "prefs.sqlite3")) {
        EXPECT_FALSE(fs::exists(dir / "D" / "prefs.sqlite3"));
        return;
    }
    EXPECT_EQ(SavedValues(dir / "D"), SavedValues(dir / "P"));
}

// The game as a new player's first second of it.
TEST_F(EndToEnd, AFirstLaunchLeavesAPictureOfTheTapPromptAndAFreshSave) {
    const fs::path script = WriteScript("# a new player waits a second\nwait 1\nscreenshot first\nquit\n");
    ASSERT_EQ(RunScript(script, dir / "shots"), 0) << err;

    const tp::test::PngHeader png = tp::test::ReadPngHeader(dir / "shots" / "first.png");
    EXPECT_TRUE(png.signature);
    EXPECT_EQ(png.width, 450u);  // the default portrait screen
    EXPECT_EQ(png.height, 800u);

    auto saved = tp::PrefsStore::OpenFile(dir / "D" / "prefs.sqlite3");
    ASSERT_TRUE(saved->IsPersistent());
    EXPECT_EQ(saved->GetInt("PrefKey_0"), 1);
    EXPECT_EQ(saved->GetInt("PrefKey_1"), 0);  // the opening is still ahead
    EXPECT_EQ(saved->GetInt("PrefKey_3"), 1000);
    EXPECT_EQ(saved->GetInt("PrefKey_5"), 10000);

    EXPECT_EQ(err.find("[error] Register failed."), std::string::npos) << err;
}

}  // namespace
