// The real game, headless and scripted, on damaged saves, damaged shipped files, a
// clock that jumps, a folder or disk that refuses writes, a second copy and signals.
// Every row: the run ends normally, the log says what went wrong, and no saved
// progress is lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/LocalClock.hpp"
#include "support/Platform.hpp"
#include "support/RawSql.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// Goes in front of the game binary in Play's command, so the trailing space matters. Root ignores
// file modes, so a read-only folder stops nothing until the game runs under another user and
// without root's extra groups.
constexpr const char* kNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// A returning player's visit, one water sent, back on the main screen.
constexpr const char* kVisitAndSendWater =
    "read-talks\n"
    "tap @I_Water\n"
    "tap @ButtonSend\n"
    "read-talks\n"
    "wait-for @ButtonMenuOpen\n"
    "quit\n";

// The same, where the send's save is the first to fail: the notice comes with it.
constexpr const char* kVisitAndSendWaterUntold =
    "read-talks\n"
    "tap @I_Water\n"
    "tap @ButtonSend\n"
    "read-talks\n"
    "wait-for @TextNotSaved\n"
    "wait-for @ButtonMenuOpen\n"
    "quit\n";

// The first launch: the opening skipped, its water sent, the main screen.
constexpr const char* kOpeningSkipped =
    "tap @TapToStart\n"
    "tap @ButtonSkip\n"
    "tap @I_Water\n"
    "tap @ButtonSend\n"
    "tap @ButtonSkip\n"
    "wait-for @ButtonMenuOpen\n"
    "quit\n";

// Counts lines, not occurrences: a line that holds the fragment twice adds one. An empty fragment
// is found in every line, so the tests with an empty `says` skip this check.
int CountLines(const std::string& log, const std::string& fragment) {
    int count = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// A store refused at its opening or at a save: either way one line says so.
int SaveRefusals(const std::string& log) {
    // The two counts are added, so a run that is refused at opening and again at a save gives 2. A
    // test expecting exactly 1 therefore also checks that the refusal is not repeated.
    return CountLines(log, "Progress could not be saved") + CountLines(log, "cannot be opened for writing");
}

using tp::test::RawExec;

// A file that cannot be read gives a marker text instead of an exception. The loops that wait for
// a child's log rely on this, because they start looking before the child may have created it.
std::string Bytes(const fs::path& file) {
    return tp::ReadWholeFile(file).value_or("<missing>");
}

// GoogleTest builds a new fixture for each test, so the data folder, the prepared player and `log`
// never pass from one test to the next. Rows inside one test do share them, which is why the row
// loops remove `data` first.
class BadInput : public ::testing::Test {
protected:
    void SetUp() override {
        TP_TEST_NEEDS(Programs);
        // Runs as another user must reach the binary's folder and this one.
        ::chmod(dir.c_str(), 0755);
    }

    // Runs the script headless on the data folder D; `prefix` goes before the binary
    // (a user switch, a limit), `options` after it. The exit status; the output in `log`.
    int Play(const std::string& script, const std::string& options = "", const std::string& prefix = "") {
        const fs::path file = dir / "run.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game starts to read it.
        std::ofstream(file) << script;
        fs::create_directories(dir / "shots");
        ::chmod((dir / "shots").c_str(), 0777);
        // Through a pipe, so that a limit on file sizes holds for the game alone.
        const std::string command =
            "( " + prefix + "'" + TP_GAME_BIN + "' --headless --lang en --seed 7 --data-dir '" +
            data.string() + "' --script '" + file.string() + "' " + options + " --screenshot-dir '" +
            (dir / "shots").string() + "' 2>&1; echo \"exit=$?\" ) | cat >'" + (dir / "out").string() + "'";
        // The shell reports the status of the last program in a pipe, here `cat`, so the result of
        // system() says nothing about the game. The game's own status is echoed into the output as
        // a last line "exit=N" and read back from there.
        std::system(command.c_str());
        log = Bytes(dir / "out");
        // Searching from the end finds the echoed line even if the game itself printed "exit="
        // earlier. With "exit=0" the number starts 5 characters after the match, giving 0. Without
        // any such line the result is -1, which no test accepts as success.
        const size_t at = log.rfind("exit=");
        return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + 5);
    }

    fs::path SaveFile() const { return data / "prefs.sqlite3"; }
    // Opens a new connection on each call. A test that goes on to copy, damage or play on the file
    // has to let the returned store go first.
    std::unique_ptr<tp::PrefsStore> Store() const { return tp::PrefsStore::OpenFile(SaveFile()); }

    // A player past the opening with money to spend, his times set to now. Made once
    // per test and copied for the rows after the first.
    void PrepareReturningPlayer() {
        // The prepared folder lies beside `data`, not in it, so the rows can remove `data` and
        // still copy from here. The first call in a test pays for a game run, and later calls only
        // copy files.
        const fs::path made = dir / "returning";
        if (fs::exists(made)) {
            fs::remove_all(data);
            fs::copy(made, data, fs::copy_options::recursive);
            return;
        }
        // This short run lets the game create the store itself, with its tables and its current
        // dates. The values below are then written over a save the game has made, not one built by
        // hand.
        ASSERT_EQ(Play("wait 0.5\nquit\n"), 0) << log;
        auto store = Store();
        // The opening counts as over with this key at 1; the shipped-files test checks the same
        // key after the opening has been played or skipped.
        store->SetInt("PrefKey_1", 1);
        // The keys match those in Read(): hp 2000, exp 1000, money 3000, one water and ranking 1.
        // The tests' expected results are worked out from these numbers, so a change here has to
        // be carried into them.
        store->SetInt("PrefKey_3", 2000);
        store->SetInt("PrefKey_4", 1000);
        store->SetInt("PrefKey_5", 10000);
        store->SetInt("PrefKey_6", 3000);
        store->SetInt("ItemKey_I_Water", 1);
        store->SetInt("RankingPoint", 1);
        ASSERT_TRUE(store->Save());
        // Closes the database before the folder is copied. While a connection is open, SQLite may
        // still keep part of the data in side files, and a copy taken then could be incomplete.
        store.reset();
        fs::copy(data, made, fs::copy_options::recursive);
    }

    // The values compared before and after a run. The defaulted comparison covers all five fields,
    // so `Read() == before` fails if even one has changed.
    struct Numbers {
        int money, hp, exp, waters, ranking;
        bool operator==(const Numbers&) const = default;
    };
    // Reads the save from disk through a fresh connection, so it sees what was really stored and
    // not what a game held in memory. A missing key shows as -1, a value no prepared player has.
    Numbers Read() const {
        auto store = Store();
        return {store->GetInt("PrefKey_6", -1), store->GetInt("PrefKey_3", -1),
                store->GetInt("PrefKey_4", -1), store->GetInt("ItemKey_I_Water", -1),
                store->GetInt("RankingPoint", -1)};
    }

    // How the game is run as a user that cannot write where root can; empty when
    // this process is not root (then the folder's own mode holds).
    std::optional<std::string> OtherUser() const {
        // There are three answers: an empty prefix when not root, nothing when root has no
        // setpriv, and the setpriv prefix otherwise. The caller must tell "nothing" from "empty":
        // the first skips the test, the second runs the game as it is.
        if (::geteuid() != 0) return std::string();
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) return std::nullopt;
        return std::string(kNobody);
    }

    // Members are initialised in the order they are declared: `dir` is taken from `folder`, and
    // `data` from `dir`. Reordering them would read a path that does not exist yet.
    tp::test::TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path data = dir / "D";
    // Holds the output of the latest Play() only. A test that needs an earlier run's output must
    // copy it before playing again.
    std::string log;
};

// ---------------------------------------------------------------- the save file

TEST_F(BadInput, ASaveThatIsNoSaveIsMovedAsideWholeAndTheGameStartsFresh) {
    // Each row damages a good save in its own way, and `says` is the reason expected in the log.
    // The first two rows are files SQLite cannot read; the third is a sound database with foreign
    // tables, so it must be told apart by its content.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"random bytes",
         [](const fs::path& f) {
             // The fixed seed gives the same 8192 bytes in every run, so a failure can be
             // repeated.
             std::mt19937 random(5);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             tp::WriteWholeFileAtomically(f, bytes);
         },
         "cannot be read"},
        {"truncated",
         [](const fs::path& f) {
             // The first 1500 bytes still hold SQLite's 100-byte header, so the file begins like a
             // real database and the damage shows only further in.
             std::string bytes = Bytes(f);
             tp::WriteWholeFileAtomically(f, bytes.substr(0, 1500));
         },
         "cannot be read"},
        {"another program's database",
         [](const fs::path& f) {
             // The old file is removed first; otherwise the statements would add a table to the
             // real save, which would still be a valid one.
             fs::remove(f);
             RawExec(f, "CREATE TABLE users(name TEXT, mail TEXT); INSERT INTO users VALUES('a', 'b');");
         },
         "not a Time Parcel save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        PrepareReturningPlayer();
        c.damage(SaveFile());
        // Taken after the damage and before the run, since the game then puts a fresh save under
        // the same name.
        const std::string damaged = Bytes(SaveFile());
        ASSERT_EQ(Play("wait-for @TapToStart\nquit\n"), 0) << log;
        EXPECT_EQ(CountLines(log, c.says), 1) << log;
        EXPECT_EQ(CountLines(log, "moved aside to"), 1) << log;
        // The damaged file is kept byte for byte beside the fresh save.
        int movedAside = 0;
        // The moved file's name has a varying end, so it is found by its beginning. A write-ahead
        // log moved along with it is left out, because it is not the save and would spoil both the
        // count and the comparison.
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-") &&
                entry.path().extension() != ".sqlite3-wal") {
                ++movedAside;
                EXPECT_EQ(Bytes(entry.path()), damaged);
            }
        EXPECT_EQ(movedAside, 1);
        EXPECT_EQ(Store()->GetInt("PrefKey_0", -1), 1);  // a fresh store
    }
}

// Another process holds the save in a write transaction for the whole run.
TEST_F(BadInput, ASaveHeldByAnotherProgramIsPlayedFromAndLeftAsItWas) {
    // A forked child plays the other program. The pipe carries one byte from it once its
    // transaction has been started, so the game is not launched before that point.
    PrepareReturningPlayer();
    const Numbers before = Read();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The child opens its own connection after the fork, since SQLite connections must not be
        // carried across one. The update sets the value to itself, so it takes the write lock
        // without changing any data.
        sqlite3* db = nullptr;
        sqlite3_open(SaveFile().c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE key = 'PrefKey_0';", nullptr,
                     nullptr, nullptr);
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &byte, 1);
        // The child must never return into the test code, so it sleeps until it is killed. The
        // transaction is never committed, and SQLite discards it.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the assertion fails instead of waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // The status is only stored here and asserted after the child has been killed and reaped. An
    // assertion at this point could leave the test with the lock holder still running.
    const int status = Play(kVisitAndSendWaterUntold);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ASSERT_EQ(status, 0) << log;
    // Every save of the run failed; the log says so once.
    EXPECT_EQ(CountLines(log, "Progress could not be saved (database is locked)"), 1) << log;
    EXPECT_EQ(CountLines(log, "Telling the player that progress is not being saved"), 1) << log;
    EXPECT_EQ(Read(), before);

    // Released, the next run saves its send.
    ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
    EXPECT_EQ(CountLines(log, "could not be saved"), 0) << log;
    // One water before and two after: the send of the locked run was lost, and only this run's
    // send is counted.
    EXPECT_EQ(Read().waters, before.waters + 1);
}

// ---------------------------------------------------------------- stored numbers

TEST_F(BadInput, AStoredValueOutOfItsRangeStartsAfreshWithOneLineAndIsRepaired) {
    // `stored` is pasted into the SQL text unquoted, so a row can supply a negative number, a real
    // or a quoted string. `says` is empty where the value is legal and no message is expected.
    struct Case {
        const char* name;
        const char* key;
        const char* stored;  // an SQL literal
        const char* says;
        std::function<void(const tp::PrefsStore&)> check;
    };
    // The inner lambda is called after this one has returned, so it captures by copy. Capturing by
    // reference would leave it with dangling parameters.
    auto intIs = [](const char* key, int low, int high) {
        return [=](const tp::PrefsStore& s) {
            EXPECT_GE(s.GetInt(key, -1), low);
            EXPECT_LE(s.GetInt(key, -1), high);
        };
    };
    // The bounds include the water sent during the run. The text-date row keeps the prepared hp of
    // 2000 and ends near 2500, so the send gives 500; a bad hp ending near 1500 was therefore
    // reset to 1000. Bad money ends at 500, which is 0 plus the 500 earned. The ranking row is
    // already at the largest 32-bit int, and the send must not wrap it round.
    const Case cases[] = {
        // HP and EN drift by real time during the run; a few points at most.
        {"negative HP", "PrefKey_3", "-5", "Stored number 'PrefKey_3'", intIs("PrefKey_3", 1490, 1500)},
        {"HP beyond 32 bits", "PrefKey_3", "99999999999", "Stored number 'PrefKey_3'",
         intIs("PrefKey_3", 1490, 1500)},
        {"HP as a real number", "PrefKey_3", "12.5", "Stored number 'PrefKey_3'",
         intIs("PrefKey_3", 1490, 1500)},
        {"negative money", "PrefKey_6", "-100", "Stored number 'PrefKey_6'", intIs("PrefKey_6", 500, 500)},
        {"text for money", "PrefKey_6", "'lots'", "Stored number 'PrefKey_6'", intIs("PrefKey_6", 500, 500)},
        {"a negative count", "ItemKey_I_Water", "-3", "Stored number 'ItemKey_I_Water'",
         intIs("ItemKey_I_Water", 1, 1)},
        {"a huge count", "ItemKey_I_Knife", "2147483647", "",
         intIs("ItemKey_I_Knife", 2147483647, 2147483647)},
        {"a huge ranking", "RankingPoint", "2147483647", "", intIs("RankingPoint", 2147483647, 2147483647)},
        {"a colour that is none", "Sison_Color", "99", "Stored suit colour 99", intIs("Sison_Color", 0, 0)},
        {"a language not offered", "Language", "7", "Stored language 7", intIs("Language", 10, 10)},
        {"a date that is text", "PrefKey_7", "'yesterday'", "Stored date 'PrefKey_7'",
         intIs("PrefKey_3", 2490, 2500)},
        {"a date before 2000", "PrefKey_8", "0", "Stored date 'PrefKey_8'", intIs("PrefKey_5", 9000, 9000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        PrepareReturningPlayer();
        // INSERT OR REPLACE works whether or not the key is already stored. Writing straight into
        // the table bypasses the store's SetInt, which takes an int and could not write text or a
        // value beyond 32 bits.
        RawExec(SaveFile(), std::string("INSERT OR REPLACE INTO prefs VALUES('FirstLanguageSetting', 1);") +
                                "INSERT OR REPLACE INTO prefs VALUES('" + c.key + "', " + c.stored + ");");
        ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
        if (*c.says != '\0') {
            EXPECT_EQ(CountLines(log, c.says), 1) << log;
        }
        // A bad stored value is something the game recovers from, so no line at error level may
        // appear, even in the rows that expect a message.
        EXPECT_EQ(CountLines(log, "[error]"), 0) << log;
        auto store = Store();
        c.check(*store);
        // The count goes from 1 to 2 with the send. In the row that damages this very key it is
        // reset to 0 and ends at 1. Building a std::string makes this a comparison of text and not
        // of pointers.
        EXPECT_EQ(store->GetInt("ItemKey_I_Water", -1), c.key == std::string("ItemKey_I_Water") ? 1 : 2);
    }
}

// The clock moved while the game runs: back a year, or forward ten.
TEST_F(BadInput, TheClockSetBackChargesNothingAndTenYearsAheadCollapsesHimWithoutLoss) {
    struct Case {
        const char* name;
        const char* script;
        const char* says;
        int hpLow, hpHigh;
    };
    // The clock steps are whole years of 365 days: 31536000 seconds is one, 315360000 is ten.
    // Nothing is sent here, so after the step back hp stays near the prepared 2000, with up to 10
    // points of drift allowed. Ten years ahead it must be exactly 0.
    const Case cases[] = {
        {"set back a year", "read-talks\nwait-for @ButtonMenuOpen\nclock -31536000\nwait 12\nquit\n",
         "Stored date 'PrefKey_7' cannot be real", 1990, 2000},
        {"forward ten years",
         "read-talks\nwait-for @ButtonMenuOpen\nclock +315360000\nwait-for @ButtonGameOver\nquit\n", "", 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        PrepareReturningPlayer();
        ASSERT_EQ(Play(c.script), 0) << log;
        if (*c.says != '\0') {
            EXPECT_EQ(CountLines(log, c.says), 1) << log;
        }
        const Numbers after = Read();
        EXPECT_GE(after.hp, c.hpLow);
        EXPECT_LE(after.hp, c.hpHigh);
        EXPECT_EQ(after.money, 3000);  // what he had is still his
        EXPECT_EQ(after.waters, 1);
        // Ten years of elapsed time must not fill this value beyond the 10000 it was prepared
        // with.
        EXPECT_LE(Store()->GetInt("PrefKey_5", -1), 10000);
    }
}

// ---------------------------------------------------------------- shipped files

TEST_F(BadInput, AMissingOrDamagedShippedFileIsLoggedAndTheGamePlaysOn) {
    // The last two members have defaults, so most rows give only a name, the damage and the
    // message. A row whose damage changes the course of the game brings its own script.
    struct Case {
        const char* name;
        std::function<void(const fs::path& assets)> damage;
        const char* says;
        const char* script = kOpeningSkipped;
        const char* fontFile = nullptr;  // a font file for TIMEPARCEL_FONT
    };
    // Byte 0x9c cannot begin a character in UTF-8, so this is neither readable text nor a picture,
    // sound or font.
    const std::string garbage(700, '\x9c');
    // Leaves out the taps on the skip button: with no talk set loaded there is no talk to skip,
    // and the script goes from the start straight to the send.
    const char* withoutTalks =
        "tap @TapToStart\ntap @I_Water\ntap @ButtonSend\nwait-for @ButtonMenuOpen\nquit\n";
    const Case cases[] = {
        {"a picture missing", [](const fs::path& a) { fs::remove(a / "Images/Items/Water.svg"); },
         "Picture \"Images/Items/Water\" not found"},
        {"a picture damaged",
         [&](const fs::path& a) { tp::WriteWholeFileAtomically(a / "Images/Sison/Body_Blue.svg", garbage); },
         "Body_Blue.svg is not an SVG document"},
        {"a sound missing", [](const fs::path& a) { fs::remove(a / "Sounds/Text.wav"); },
         "Sound \"Sounds/Text\" not found"},
        {"a sound damaged",
         [&](const fs::path& a) { tp::WriteWholeFileAtomically(a / "Sounds/Button.wav", garbage); },
         "Button.wav cannot be read"},
        {"the font damaged", [&](const fs::path& a) { tp::WriteWholeFileAtomically(a / "bad.ttf", garbage); },
         "bad.ttf cannot be opened", kOpeningSkipped, "bad.ttf"},
        {"the talk set missing", [](const fs::path& a) { fs::remove(a / "Talk/EN.json"); },
         "Text resource not found: 'Talk/EN'", withoutTalks},
        {"the talk set damaged",
         [](const fs::path& a) {
             // Half of the file is cut off, so the JSON breaks off before its end and cannot be
             // parsed, unlike the row above where the file is absent.
             const std::string json = Bytes(a / "Talk/EN.json");
             tp::WriteWholeFileAtomically(a / "Talk/EN.json", json.substr(0, json.size() / 2));
         },
         "Talk data 'Talk/EN' cannot be read", withoutTalks},
        {"the talk set lacking the water's talk",
         [](const fs::path& a) {
             std::string json = Bytes(a / "Talk/EN.json");
             // The talks are JSON held inside a JSON string, so the quotes in the file have a
             // backslash before them. The pattern is 20 characters long with these, and so is its
             // replacement; only the ID changes and the file stays valid. The assertion comes
             // first because replace() throws when given npos.
             const size_t at = json.find("\\\"ID\\\":\\\"I_Water_0\\\"");
             ASSERT_NE(at, std::string::npos);
             json.replace(at, 20, "\\\"ID\\\":\\\"I_Water_X\\\"");
             tp::WriteWholeFileAtomically(a / "Talk/EN.json", json);
         },
         "Talk for the send of I_Water is missing",
         "tap @TapToStart\ntap @ButtonSkip\ntap @I_Water\ntap @ButtonSend\nwait-for @ButtonMenuOpen\nquit\n"},
        {"the string table missing",
         [](const fs::path& a) { fs::remove(a / "Localize/English/English.json"); },
         "String table cannot be read"},
        {"the string table damaged",
         [&](const fs::path& a) {
             tp::WriteWholeFileAtomically(a / "Localize/English/English.json", garbage);
         },
         "String table cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        const fs::path assets = dir / "assets";
        fs::remove_all(assets);
        // The damage is done to a private copy, made anew for each row, so the shipped files stay
        // intact and no row sees the damage of the one before.
        fs::copy(tp::Resources::DefaultRoot(), assets, fs::copy_options::recursive);
        c.damage(assets);
        // A NAME='value' in front of a command sets the variable for that command alone, so the
        // font choice does not leak into the next row.
        const std::string env =
            c.fontFile != nullptr ? "TIMEPARCEL_FONT='" + (assets / c.fontFile).string() + "' " : "";
        ASSERT_EQ(Play(c.script, "--assets '" + assets.string() + "'", env), 0) << log;
        EXPECT_EQ(CountLines(log, c.says), 1) << log;
        auto store = Store();
        // Every row starts without a save and sends one water, so the results are the same
        // whatever was damaged: one water and 500 in money.
        EXPECT_EQ(store->GetInt("ItemKey_I_Water", -1), 1);
        EXPECT_EQ(store->GetInt("PrefKey_6", -1), 500);
        EXPECT_EQ(store->GetInt("PrefKey_1", -1), 1);  // the opening is over, talk or not
    }
}

// ---------------------------------------------------------------- the data folder and the disk

TEST_F(BadInput, AReadOnlyFolderIsPlayedFromAndAnUnreadableOneStartsFreshWithoutWriting) {
    const auto user = OtherUser();
    if (!user) GTEST_SKIP() << "running as root without setpriv: no user for whom a folder is read-only";
    PrepareReturningPlayer();
    const Numbers before = Read();
    const std::string saved = Bytes(SaveFile());

    ::chmod(data.c_str(), 0555);
    ::chmod(SaveFile().c_str(), 0444);
    const int readOnly = Play(std::string("wait-for @TextNotSaved\n") + kVisitAndSendWater, "", *user);
    // The next Play() overwrites `log`, so this run's output is kept for the checks below.
    const std::string readOnlyLog = log;
    ::chmod(data.c_str(), 0700);
    const int unreadable = Play("wait-for @TextNotSaved\nwait-for @TapToStart\nquit\n", "", *user);
    ::chmod(data.c_str(), 0755);
    ::chmod(SaveFile().c_str(), 0644);

    // The checks wait until the modes are restored. A failed ASSERT leaves the test at once, and
    // the folder would otherwise stay locked for the cleanup.
    ASSERT_EQ(readOnly, 0) << readOnlyLog;
    EXPECT_EQ(CountLines(readOnlyLog, "playing from it"), 1) << readOnlyLog;
    ASSERT_EQ(unreadable, 0) << log;
    EXPECT_EQ(CountLines(log, "will not be saved"), 1) << log;
    // Comparing bytes is stricter than comparing the five numbers: it also shows a write that left
    // them unchanged.
    EXPECT_EQ(Bytes(SaveFile()), saved);
    EXPECT_EQ(Read(), before);
}

// A file-size limit stands in for a full disk on any machine: every write past it fails.
TEST_F(BadInput, ADiskThatRefusesWritesKeepsThePreviousSaveAndTheNextRunSaves) {
    if (std::system("command -v prlimit >/dev/null 2>&1") != 0) GTEST_SKIP() << "no prlimit to set the limit";
    PrepareReturningPlayer();
    const Numbers before = Read();
    const std::string saved = Bytes(SaveFile());
    // The limit is set for the game alone, and 4096 bytes is too small for a save. The kernel also
    // sends SIGXFSZ on such a write, which ends a process by default, so exit status 0 shows that
    // the game withstands that too.
    ASSERT_EQ(Play(std::string("wait-for @TextNotSaved\n") + kVisitAndSendWater, "", "prlimit --fsize=4096 "),
              0)
        << log;
    EXPECT_EQ(SaveRefusals(log), 1) << log;
    EXPECT_EQ(Bytes(SaveFile()), saved);

    ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
    EXPECT_EQ(SaveRefusals(log), 0) << log;
    EXPECT_EQ(Read().waters, before.waters + 1);
}

// A real full disk: a small memory file system filled to the last block.
TEST_F(BadInput, AFullDiskKeepsThePreviousSaveAndTheNextRunSavesOnceThereIsRoom) {
    // The folder has to exist to be mounted on. Mounting needs privileges, so an ordinary user's
    // run ends in the skip below.
    fs::create_directories(data);
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                     << "); the file-size limit row stands in for a full disk";
    // Unmounts on every way out of the test, a failed ASSERT included. As a local object it is
    // destroyed before the fixture, so the temporary folder is removed after the mount is gone.
    // MNT_DETACH lets this work even while something still uses the folder.
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{data};
    // Being the first call in this test, it plays into the mounted folder. A second call would try
    // to remove `data`, which is the mount point.
    PrepareReturningPlayer();
    const Numbers before = Read();
    {
        // Writes blocks until the stream fails, which happens when no space is left. The inner
        // scope closes the file before the game starts.
        std::ofstream fill(data / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
    // Both outcomes are valid, so the result is remembered and the last check is adjusted to it.
    const bool refused = SaveRefusals(log) == 1;
    if (refused) {
        EXPECT_EQ(Read(), before);
        EXPECT_EQ(CountLines(log, "Telling the player that progress is not being saved"), 1) << log;
    } else {
        // Space the save already held (its write-ahead log) was enough: the save simply worked.
        EXPECT_EQ(Read().waters, before.waters + 1);
    }
    fs::remove(data / "filler");
    ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
    EXPECT_EQ(SaveRefusals(log), 0) << log;
    // Starting from one water, a refused first send leaves 2 after the second run; if the first
    // was saved, the count is 3.
    EXPECT_EQ(Read().waters, before.waters + (refused ? 1 : 2));
}

// ---------------------------------------------------------------- a second copy

TEST_F(BadInput, ASecondCopyOnTheSameFolderPlaysWithoutSavingAndTheFirstIsUnaffected) {
    PrepareReturningPlayer();
    const Numbers before = Read();
    // The first copy waits, untouched, until it is told to stop.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::freopen((dir / "first.log").c_str(), "w", stdout);
        std::freopen((dir / "first.log").c_str(), "a", stderr);
        execl(TP_GAME_BIN, TP_GAME_BIN, "--headless", "--lang", "en", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the child without running destructors, which
        // would otherwise remove the parent's temporary folder.
        _exit(127);
    }
    // The first copy must have the save open before the second starts, or their roles could be
    // swapped. Its first frame is taken as the sign of that, and the deadline keeps a copy that
    // never draws from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Bytes(dir / "first.log").find("First frame presented") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const int second = Play(std::string("wait-for @TextNotSaved\n") + kVisitAndSendWater);
    const std::string secondLog = log;
    ::kill(first, SIGTERM);
    int status = 0;
    ::waitpid(first, &status, 0);

    ASSERT_EQ(second, 0) << secondLog;
    EXPECT_EQ(CountLines(secondLog, "is in use by another running copy of the game; playing from its save"),
              1)
        << secondLog;
    EXPECT_EQ(CountLines(secondLog, "another copy of the game holds the save"), 1) << secondLog;
    // Being stopped with SIGTERM must count as a normal end: WIFEXITED is false for a process the
    // signal itself killed.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Bytes(dir / "first.log");
    EXPECT_EQ(CountLines(Bytes(dir / "first.log"), "in use"), 0);
    EXPECT_EQ(Read().waters, before.waters);  // the second copy's send was never written

    // A copy killed outright leaves no lock behind.
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(TP_GAME_BIN, TP_GAME_BIN, "--headless", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Gives the copy time to start and open the save, since killing it earlier would leave nothing
    // to test.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    ASSERT_EQ(Play(kVisitAndSendWater), 0) << log;
    EXPECT_EQ(CountLines(log, "in use"), 0) << log;
    EXPECT_EQ(Read().waters, before.waters + 1);
}

// ---------------------------------------------------------------- signals

TEST_F(BadInput, SigtermOrSigintMidSendSavesWhatIsSettledAndExitsZero) {
    // `settled` says whether the send must already be in the save when the signal arrives. If not,
    // none of it may be there.
    struct Moment {
        const char* name;
        const char* untilMark;  // script lines after the send, up to the screenshot "mark"
        bool settled;
    };
    const Moment moments[] = {
        {"while he answers", "wait-for @Fukidashi\n", false},
        {"right after his answer", "read-talks\n", true},
    };
    // Both signals are tried at both moments, four runs in all, and each starts from the prepared
    // player.
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " " + m.name);
            fs::remove_all(data);
            // A mark.png left by the previous row would end the wait below at once, and the signal
            // would come too early.
            fs::remove_all(dir / "shots");
            PrepareReturningPlayer();
            const Numbers before = Read();
            const fs::path script = dir / "send.txt";
            // The screenshot tells the test that the wanted moment has been reached. The long wait
            // after it keeps the game there until the signal arrives, so the script never ends the
            // run by itself.
            std::ofstream(script) << "read-talks\ntap @I_Water\ntap @ButtonSend\n"
                                  << m.untilMark << "screenshot mark\nwait 3600\n";
            const pid_t game = ::fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                std::freopen((dir / "game.log").c_str(), "w", stdout);
                std::freopen((dir / "game.log").c_str(), "a", stderr);
                const std::string shots = (dir / "shots").string();
                execl(TP_GAME_BIN, TP_GAME_BIN, "--headless", "--lang", "en", "--data-dir", data.c_str(),
                      "--script", script.c_str(), "--screenshot-dir", shots.c_str(),
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            // Polls every 2 ms so that the signal follows the mark closely; a longer pause could
            // let an unsettled send settle first.
            while (!fs::exists(dir / "shots" / "mark.png") && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Remembered before the kill and asserted after the child is reaped, so a missing mark
            // does not leave a game running.
            const bool marked = fs::exists(dir / "shots" / "mark.png");
            ::kill(game, signal);
            int status = 0;
            ::waitpid(game, &status, 0);
            ASSERT_TRUE(marked) << Bytes(dir / "game.log");
            ASSERT_TRUE(WIFEXITED(status)) << Bytes(dir / "game.log");
            EXPECT_EQ(WEXITSTATUS(status), 0) << Bytes(dir / "game.log");
            const Numbers after = Read();
            if (!m.settled) {
                // All five numbers must match: a half-finished send may not leave, say, the money
                // without the water count.
                EXPECT_EQ(after, before);
            } else {
                // From the prepared player this gives 2 waters, money 3500, exp 1390 and ranking
                // 2. hp is left out because it also changes with time.
                EXPECT_EQ(after.waters, before.waters + 1);
                EXPECT_EQ(after.money, before.money + 500);
                EXPECT_EQ(after.exp, before.exp + 390);
                EXPECT_EQ(after.ranking, before.ranking + 1);
            }
        }
    }
}

}  // namespace
