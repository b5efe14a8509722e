#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tp {

// The persistent key-value store of the game's progress. Every key lives in
// memory; Save writes all changes since the last save in one SQLite transaction
// (synchronous FULL), so a crash at any moment leaves either the previous save
// or the new one. Values are 32-bit integers or texts
// (any other stored value reads back as its text).
class PrefsStore {
public:
    using Value = std::variant<int, std::string>;

    // Why progress is not reaching the disk, for the player's notice.
    enum class SaveTrouble {
        None,
        CannotWrite,  // the folder, the disk or the platform refuses writes; the next save tries again
        FolderInUse,  // another running copy of the game holds the data folder
    };

    // Opens (or creates) the store file. A file that is not a readable store of
    // ours is moved aside with a log line and the store starts empty; it is never
    // overwritten. A file that is busy or out of reach is left where it is and the
    // store lives in memory only (with the file's values when they could be read).
    // The store holds an advisory lock (`file` + ".lock") for its lifetime; while
    // another process holds it the store reads the file and lives in memory.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);
    // A store that is never written anywhere: tests, and a platform that refuses
    // storage (which passes the trouble so that the player is told).
    static std::unique_ptr<PrefsStore> InMemory(SaveTrouble trouble = SaveTrouble::None);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The integer at the key; the default when absent or when the key holds a text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    // The text at the key; the default when absent or when the key holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes; false when the disk refused them, in which case they stay
    // pending for the next save (one warning line per run of failures).
    bool Save();
    bool HasUnsavedChanges() const { return !_dirty.empty() || !_deleted.empty() || _clearAll; }
    bool IsPersistent() const { return _db != nullptr; }
    // How many saves have reached the file (a browser copies the file to its
    // storage after each).
    std::uint64_t WriteCount() const { return _writes; }
    // None while saves reach the disk (or a memory store was asked for); else why not.
    SaveTrouble Trouble() const { return _trouble; }
    const std::filesystem::path& File() const { return _file; }
    // Where an unreadable file was moved, when that happened at open.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return _movedAside; }
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }

private:
    enum class LoadResult { Loaded, NotAStore, Unavailable, ReadOnly };

    PrefsStore() = default;
    LoadResult Load(std::string* error);
    LoadResult ReadValues(std::string* error, bool* hasPrefs);
    bool LoadReadOnly(std::string* error);
    bool SaveFailed(const std::string& error);
    void ReadRow(sqlite3_stmt* row);
    bool TakeFolderLock();

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    std::optional<std::filesystem::path> _movedAside;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _dirty;
    std::set<std::string, std::less<>> _deleted;
    bool _clearAll = false;
    std::uint64_t _writes = 0;
    SaveTrouble _trouble = SaveTrouble::None;
    int _lockFd = -1;
};

// The game's data folder: `overrideDir` when given, else $XDG_DATA_HOME/timeparcel,
// else ~/.local/share/timeparcel. Created when missing.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& overrideDir);

}  // namespace tp
