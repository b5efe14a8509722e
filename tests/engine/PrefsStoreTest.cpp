/*
 * Checks that the preferences store brings saved integers and texts back from an SQLite file, and
 * what it does when that file cannot be used. Many tests write through one store, close it and
 * open the same path again, because a second store shows what really reached the disk. Others look
 * underneath: they count commits in the write-ahead log, read column types with plain SQLite or
 * hold a lock from another connection. A file that cannot be used is either moved aside or left in
 * place with the values kept in memory; MovedAsideTo, IsPersistent and Trouble tell these outcomes
 * apart.
 */
#include "engine/prefs/PrefsStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"
#include "support/RawSql.hpp"
#include "support/TempFolder.hpp"

namespace tp {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

using tp::test::RawExec;

// A missing file reads as a marker text, so it shows up plainly in a failed comparison.
std::string ReadBytes(const fs::path& file) {
    return ReadWholeFile(file).value_or("<missing>");
}

// Each byte passes through an unsigned type first: where char is signed, 0xFF would otherwise
// widen to all ones and swamp the other bytes. The bytes 00 00 10 00 give 4096. The caller makes
// sure that four bytes are there.
std::uint32_t BigEndian32(const std::string& bytes, size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
           (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// Commits recorded in the store's write-ahead log: frames of the current salt that end a transaction.
int CommitsInWal(const fs::path& file) {
    // A log that is missing or shorter than its 32-byte header counts as no commits.
    const std::string wal = ReadWholeFile(fs::path(file.string() + "-wal")).value_or("");
    if (wal.size() < 32) return 0;
    const std::uint32_t pageSize = BigEndian32(wal, 8);
    const std::uint32_t salt1 = BigEndian32(wal, 16);
    const std::uint32_t salt2 = BigEndian32(wal, 20);
    int commits = 0;
    // Each frame is a 24-byte header and one page, so with pages of 4096 the frames start at 32,
    // 4152 and so on. The condition leaves out a last frame that is not complete.
    for (size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
        // SQLite reuses the log from its start under new salts, so the first frame with other
        // salts is a leftover of an earlier round and ends the count.
        if (BigEndian32(wal, at + 8) != salt1 || BigEndian32(wal, at + 12) != salt2) break;
        // This field holds the database size in pages on the frame that ends a transaction, and
        // zero on the others.
        if (BigEndian32(wal, at + 4) != 0) ++commits;
    }
    return commits;
}

TEST(PrefsStore, IntegersAndTextsSurviveAReopen) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    {
        // The inner scope closes this store before the file is opened again.
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("zero", 0);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetString("empty", "");
        store->SetString("text", "行1\\n\"quoted\", commas");
        // Fits a 64-bit integer but not an int. It must come back as the same text and not be
        // turned into a number on the way.
        store->SetString("digits", "-8584975396854775808");
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = PrefsStore::OpenFile(file);
    // The default differs from the stored value, so a lost key cannot pass for a stored zero. The
    // empty text below is checked the same way.
    EXPECT_EQ(store->GetInt("zero", 7), 0);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("text"), "行1\\n\"quoted\", commas");
    EXPECT_EQ(store->GetString("digits"), "-8584975396854775808");
    // A key read as the other kind gives the default rather than a conversion.
    EXPECT_EQ(store->GetInt("digits", 5), 5);
    EXPECT_EQ(store->GetString("max", "d"), "d");
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    EXPECT_FALSE(store->MovedAsideTo().has_value());
}

TEST(PrefsStore, ValuesAreStoredAsIntegerAndTextColumns) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    {
        auto store = PrefsStore::OpenFile(file);
        store->SetInt("n", 12);
        store->SetString("s", "12");
        store->Save();
    }
    // Reads the file with plain SQLite once the store is closed, since the store's own getters
    // would not show the column types. The integer 12 and the text 12 look alike and differ only
    // there.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1, &stmt, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + ":" +
                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"n:integer", "s:text"}));
}

TEST(PrefsStore, DeletedKeysStayDeletedAndCanBeWrittenAgain) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    {
        auto store = PrefsStore::OpenFile(file);
        store->SetInt("gone", 1);
        store->SetInt("back", 1);
        store->SetInt("neverSaved", 1);
        store->Save();
        store->DeleteKey("gone");
        // Deleted and then set as the other kind between two saves: the last change wins, and the
        // old integer must not come back.
        store->DeleteKey("back");
        store->SetString("back", "again");
        store->DeleteKey("neverSaved");
        store->DeleteKey("neverExisted");
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_TRUE(store->HasKey("back"));
        store->Save();
    }
    auto store = PrefsStore::OpenFile(file);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("neverSaved"));
    EXPECT_EQ(store->GetString("back"), "again");
    EXPECT_EQ(store->Values().size(), 1u);
}

TEST(PrefsStore, UnsavedChangesAreLostAndSavedOnesKept) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    {
        auto store = PrefsStore::OpenFile(file);
        store->SetInt("HP", 1000);
        store->Save();
        store->SetInt("HP", 5);  // the process ends before the next save
    }
    // Closing the store does not save by itself, so the 1000 from the last Save is what the file
    // still holds.
    EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("HP"), 1000);
}

TEST(PrefsStore, SaveWritesEveryChangeInOneTransaction) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    auto store = PrefsStore::OpenFile(file);
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Save());
    // Counted while the store is open, because SQLite normally folds the log into the database and
    // removes it when the last connection closes.
    const int before = CommitsInWal(file);
    ASSERT_GE(before, 1);

    // With the text and the deletion below this makes 62 changes. Saved one by one they would add
    // 62 commits; together they add one.
    for (int i = 0; i < 60; ++i) store->SetInt("key" + std::to_string(i), i);
    store->SetString("text", "value");
    store->DeleteKey("first");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(CommitsInWal(file), before + 1);

    ASSERT_TRUE(store->Save());  // nothing changed: nothing written
    EXPECT_EQ(CommitsInWal(file), before + 1);
}

TEST(PrefsStore, DeleteAllEmptiesTheFileAtTheNextSave) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    {
        auto store = PrefsStore::OpenFile(file);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Save();
        // The order matters: the wipe covers a and b, and c is set after it. A wipe applied last
        // would leave no values, and one that was forgotten would leave three.
        store->DeleteAll();
        store->SetInt("c", 3);
        store->Save();
    }
    auto store = PrefsStore::OpenFile(file);
    EXPECT_EQ(store->Values().size(), 1u);
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST(PrefsStore, MemoryStoreKeepsValuesAndWritesNoFile) {
    auto store = PrefsStore::InMemory();
    store->SetInt("a", 3);
    store->SetString("b", "x");
    // Save succeeds and clears the unsaved changes even though nothing goes to disk, so a caller
    // who needs to know must ask IsPersistent.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("a"), 3);
    EXPECT_EQ(store->GetString("b"), "x");
}

// Files that are not a readable store of ours: each is moved aside byte for byte,
// and the game starts on an empty store at the original path.
struct UnreadableCase {
    // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Creates the file at the given path, before any store has opened it.
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// UnreadableCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsStoreUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(PrefsStoreUnreadable, IsMovedAsideUntouchedAndTheGameStartsFresh) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    GetParam().make(file);
    // Taken before the store sees the file, to compare with the moved one at the end.
    const std::string original = ReadBytes(file);

    LogCapture log;
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store->MovedAsideTo().has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "moved aside to " + store->MovedAsideTo()->string()), 1);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Values().empty());

    store->SetInt("PrefKey_0", 1);
    EXPECT_TRUE(store->Save());
    // Closes the store before the path is opened again, since a second store on a folder still
    // held would be kept in memory only.
    store.reset();
    EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("PrefKey_0"), 1);

    // The moved file is exactly what was there, and nothing else was moved over it.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // SQLite's side files can carry the same marker in their names, so they are left out of
        // the count.
        const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".unreadable-") != std::string::npos && !sideFile) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside.front()), original);
}

// The stream is a temporary, so the file is closed and complete when this returns. Earlier
// contents are replaced, and binary mode writes the text byte for byte.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The cases run from no database at all to a real store with one damaged byte. SqliteHeaderOnly
// gives the length 16 because its literal contains a zero byte; built from the pointer alone, the
// string would stop after 15 characters.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreUnreadable,
    ::testing::Values(
        UnreadableCase{"PlainText", [](const fs::path& f) { WriteText(f, "HP=1000\nEN=10000\n"); }},
        UnreadableCase{
            "SqliteHeaderOnly",
            [](const fs::path& f) { WriteText(f, std::string("SQLite format 3\0", 16) + "garbage"); }},
        UnreadableCase{
            "AnotherProgramsDatabase",
            [](const fs::path& f) {
                RawExec(f, "CREATE TABLE users(id INTEGER, name TEXT); INSERT INTO users VALUES(1,'a');");
            }},
        UnreadableCase{"PrefsTableOfAnotherShape",
                       [](const fs::path& f) {
                           RawExec(f, "CREATE TABLE prefs(a, b, c); INSERT INTO prefs VALUES(1,2,3);");
                       }},
        UnreadableCase{"PrefsBesideOtherTables",
                       [](const fs::path& f) {
                           // The prefs table here has the same definition as the one accepted in
                           // AFileHeldByAnotherConnectionIsLeftInPlace, so the second table is the
                           // reason for turning the file away.
                           RawExec(f,
                                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                                   "CREATE TABLE other(x); INSERT INTO prefs VALUES('PrefKey_0', 1);");
                       }},
        UnreadableCase{"DamagedPage",
                       [](const fs::path& f) {
                           {
                               // The scope closes the store, which brings its pages from the log
                               // into the main file before the bytes are edited.
                               auto store = PrefsStore::OpenFile(f);
                               for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
                               store->Save();
                           }
                           // Page 2 holds the table; an invalid b-tree page type makes it unreadable.
                           std::string bytes = ReadBytes(f);
                           // The header stores the page size as two bytes, high byte first: 0x10
                           // 0x00 is 4096.
                           const size_t pageSize =
                               (size_t(std::uint8_t(bytes[16])) << 8) | std::uint8_t(bytes[17]);
                           // Keeps the write below inside the string. A failure here leaves only
                           // this lambda, so the test goes on, already marked as failed.
                           ASSERT_GT(bytes.size(), pageSize + 1);
                           // Pages are numbered from 1, so page 2 starts one page size into the
                           // file. The header and the schema on page 1 stay intact, and the damage
                           // shows only when the table is read.
                           bytes[pageSize] = '\x7f';
                           WriteText(f, bytes);
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST(PrefsStore, AnEmptyFileIsTakenAsANewStore) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    // SQLite takes a file of zero length for a new database, so there is nothing to move aside.
    WriteText(file, "");
    auto store = PrefsStore::OpenFile(file);
    EXPECT_FALSE(store->MovedAsideTo().has_value());
    EXPECT_TRUE(store->IsPersistent());
}

TEST(PrefsStore, AFileHeldByAnotherConnectionIsLeftInPlace) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    // The journal mode matters: with a rollback journal an exclusive transaction keeps readers out
    // too, while in write-ahead mode they could still read.
    RawExec(file,
            "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
            "INSERT INTO prefs VALUES('PrefKey_0', 1), ('PrefKey_3', 640);");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        auto store = PrefsStore::OpenFile(file);
        EXPECT_FALSE(store->MovedAsideTo().has_value());
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error, "left untouched"), 1);
        // Goes to memory only. The file keeps 640, which the store opened after the lock is gone
        // has to find.
        store->SetInt("PrefKey_3", 0);
        EXPECT_TRUE(store->Save());  // memory only: the file is not touched
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    auto store = PrefsStore::OpenFile(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("PrefKey_3"), 640);
}

TEST(PrefsStore, AFolderThatCannotHoldTheFileGivesAMemoryStore) {
    TempFolder folder;
    // A plain file stands where the folder should be, so the store can neither create the folder
    // nor open a file in it. Unlike missing permissions, this also works for a privileged user.
    const fs::path blocker = folder / "not-a-folder";
    WriteText(blocker, "x");
    LogCapture log;
    auto store = PrefsStore::OpenFile(blocker / "prefs.sqlite3");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_GE(log.Count(LogLevel::Error, "will not be saved"), 1);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("a"), 1);
    // The file in the way must not be replaced or moved to make room.
    EXPECT_EQ(ReadBytes(blocker), "x");
}

TEST(PrefsStore, RefusedSavesWarnOnceKeepTheChangesAndTheNextSaveWritesThem) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    auto store = PrefsStore::OpenFile(file);
    store->SetInt("PrefKey_6", 100);
    ASSERT_TRUE(store->Save());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // Takes the write lock alone, so the store's saves are refused while the database can still be
    // read.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store->SetInt("PrefKey_6", 200);
        EXPECT_FALSE(store->Save());
        store->SetInt("PrefKey_3", 50);
        EXPECT_FALSE(store->Save());
        // Two saves were refused, but the warning comes once and not at every attempt.
        EXPECT_EQ(log.Count(LogLevel::Warning, "Progress could not be saved"), 1);
        EXPECT_EQ(store->Trouble(), PrefsStore::SaveTrouble::CannotWrite);
        EXPECT_EQ(store->GetInt("PrefKey_6"), 200);
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // No value is set again before this call, so 200 and 50 can only come from the changes kept
    // through both refusals.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->Trouble(), PrefsStore::SaveTrouble::None);
    store.reset();
    auto reopened = PrefsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("PrefKey_6"), 200);
    EXPECT_EQ(reopened->GetInt("PrefKey_3"), 50);
}

TEST(PrefsStore, ASecondStoreOnAHeldFolderReadsTheSaveAndNeverWritesIt) {
    TP_TEST_NEEDS(FileLocks);
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    auto first = PrefsStore::OpenFile(file);
    first->SetInt("PrefKey_6", 700);
    ASSERT_TRUE(first->Save());
    {
        LogCapture log;
        auto second = PrefsStore::OpenFile(file);
        EXPECT_EQ(second->Trouble(), PrefsStore::SaveTrouble::FolderInUse);
        EXPECT_FALSE(second->IsPersistent());
        // The second store still shows the saved values; it is cut off from writing, not from
        // reading.
        EXPECT_EQ(second->GetInt("PrefKey_6"), 700);
        EXPECT_EQ(log.Count(LogLevel::Error, "in use by another running copy"), 1);
        second->SetInt("PrefKey_6", 1);
        EXPECT_TRUE(second->Save());  // memory only
    }
    EXPECT_EQ(first->Trouble(), PrefsStore::SaveTrouble::None);
    // The second store is already gone here, so this releases the folder for the next one.
    first.reset();
    // The lock went with the first store.
    auto again = PrefsStore::OpenFile(file);
    EXPECT_EQ(again->Trouble(), PrefsStore::SaveTrouble::None);
    // Had the second store written its 1, it would show here.
    EXPECT_EQ(again->GetInt("PrefKey_6"), 700);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may no longer hold the old value
        // once the variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        // A null value removes the variable, which is not the same as setting it to an empty text.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again. Nested objects end in reverse order, so
    // an inner one gives back what the outer one had set.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PrefsStore, DataFolderComesFromTheOptionThenXdgThenHome) {
    TempFolder folder;
    const std::string xdg = (folder / "xdg").string();
    const std::string home = (folder / "home").string();
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
    ScopedEnv homeEnv("HOME", home.c_str());

    // Both variables are set at this point, so the option has to win over them.
    EXPECT_EQ(ResolveDataFolder(folder / "given"), folder / "given");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), fs::path(xdg) / "timeparcel");
    // Nothing in the test creates this folder or its parent, so resolving the path must have done
    // it.
    EXPECT_TRUE(fs::is_directory(fs::path(xdg) / "timeparcel"));
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
        EXPECT_EQ(ResolveDataFolder(std::nullopt), fs::path(home) / ".local" / "share" / "timeparcel");
    }
    ScopedEnv unset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ResolveDataFolder(std::nullopt), fs::path(home) / ".local" / "share" / "timeparcel");
}

}  // namespace
}  // namespace tp
