/*
 * Keeps key-value pairs in memory and mirrors them to one SQLite table. OpenFile takes the folder
 * lock, then reads the whole file into _values; when the file cannot be used for writing, _db
 * stays null and the store runs from memory. Getters read _values alone, while setters and deletes
 * also record the change in _dirty, _deleted or _clearAll, which Save turns into one transaction
 * and clears after the commit. A failed save leaves those records in place for the next one.
 * Changes reach the file only through Save, which the destructor does not call.
 */
#include "engine/prefs/PrefsStore.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/sys/Log.hpp"

namespace tp {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyTimeoutMs = 2000;
// Replaces the longer wait after a failed save, until a save succeeds again.
constexpr int kRetryBusyTimeoutMs = 100;

// Runs one statement without results; false with the message in *error.
bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message belongs to SQLite's allocator, so it is copied before the free below; when none
    // was allocated, the connection's last error is used and freeing null does nothing.
    if (error) *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Owns a prepared statement for one scope. A failed prepare leaves stmt null, which the bool
// conversion reports and sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

std::string TimestampForFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, so it measures the converted text; using it
    // keeps any zero bytes inside the value.
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                           : std::string();
}

// Errors that mean the file itself is not a readable store (as opposed to one
// that is busy or out of reach for now).
bool IsNotAStore(int extendedCode) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11,
    // which is SQLITE_CORRUPT.
    const int code = extendedCode & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Moves the file and its journal files out of the way; the new name on success.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code ec;
    fs::path target = file;
    target += ".unreadable-" + TimestampForFileName();
    // The timestamp has a resolution of one second, so a second file moved within the same second
    // gets "-1", the next "-2", and no earlier one is replaced.
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = file;
        target += ".unreadable-" + TimestampForFileName() + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
    // SQLite finds these files by the database's name. They take the same new name so that they
    // stay with their data and are not picked up by the fresh file created at the old path.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file;
        side += suffix;
        if (fs::exists(side, ec)) {
            fs::path sideTarget = target;
            sideTarget += suffix;
            fs::rename(side, sideTarget, ec);
        }
    }
    return target;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::InMemory(SaveTrouble trouble) {
    // The constructor is private, which rules out std::make_unique. _db stays null, and that is
    // what marks a store as living in memory.
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->_trouble = trouble;
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const fs::path& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->_file = file;
    // The lock comes before any access through a writable connection, so a second copy of the game
    // gets no further than a read-only load.
    if (!store->TakeFolderLock()) {
        std::string error;
        const bool read = store->LoadReadOnly(&error);
        store->_trouble = SaveTrouble::FolderInUse;
        Log::Error(
            "The data folder " + file.parent_path().string() +
            " is in use by another running copy of the game; " +
            (read ? "playing from its save" : "its save cannot be read (" + error + "), starting fresh") +
            ", but progress of this session will not be saved.");
        return store;
    }
    // The second attempt is reached only after an unreadable file was moved aside, and it creates
    // a new file at the free path. If that fails as well, the store stays in memory.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        LoadResult result = LoadResult::Unavailable;
        if (sqlite3_open_v2(file.c_str(), &store->_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK) {
            result = store->Load(&error);
        } else {
            // SQLite usually hands back a connection even when opening fails; it carries the error
            // and still has to be closed, which happens below.
            error = store->_db != nullptr ? sqlite3_errmsg(store->_db) : "cannot open";
            if (store->_db != nullptr && IsNotAStore(sqlite3_extended_errcode(store->_db)))
                result = LoadResult::NotAStore;
        }
        if (result == LoadResult::Loaded) return store;
        sqlite3_close(store->_db);
        store->_db = nullptr;
        // The values were read completely before the write was refused, so they are kept, unlike
        // in the cases below.
        if (result == LoadResult::ReadOnly) {
            store->_trouble = SaveTrouble::CannotWrite;
            Log::Error("Save file " + file.string() + " cannot be written (" + error +
                       "); playing from it, but progress of this session will not be saved.");
            return store;
        }
        // A load that failed partway may have left some rows behind; they must not mix with a
        // later read or a fresh start.
        store->_values.clear();
        if (attempt == 1) {
            store->_trouble = SaveTrouble::CannotWrite;
            Log::Error("Save file " + file.string() + " cannot be created (" + error +
                       "); progress of this session will not be saved.");
            return store;
        }
        if (result == LoadResult::Unavailable) {
            // Busy, locked or out of reach (a locked file, a read-only or failing disk):
            // the file may be a good save, so it stays exactly where it is, and is
            // played from when it can at least be read.
            store->_trouble = SaveTrouble::CannotWrite;
            std::string readError;
            std::error_code ec;
            const bool read = fs::exists(file, ec) && store->LoadReadOnly(&readError);
            Log::Error("Save file " + file.string() + " cannot be opened for writing (" + error +
                       "); it is left untouched, " + (read ? "playing from it" : "starting fresh") +
                       ", and progress of this session will not be saved.");
            return store;
        }
        auto movedTo = MoveAside(file);
        if (!movedTo) {
            store->_trouble = SaveTrouble::CannotWrite;
            Log::Error("Save file " + file.string() + " cannot be read (" + error +
                       ") nor moved aside; progress of this session will not be saved.");
            return store;
        }
        Log::Error("Save file " + file.string() + " cannot be read (" + error + "); moved aside to " +
                   movedTo->string() + " and starting fresh.");
        store->_movedAside = movedTo;
    }
    return store;
}

// Returns false only when another process holds the lock. Any other failure lets the open go on
// without a lock.
bool PrefsStore::TakeFolderLock() {
    const std::string lock = _file.string() + ".lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that exists but may not be written can still be opened for reading, and flock
    // works on such a descriptor too.
    if (fd < 0) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // A folder that cannot even hold the lock cannot take a save: the open of the
    // save says so. The kernel drops the lock with the process, however it ends.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it. Only EWOULDBLOCK means that someone
        // else holds the lock; other errors, such as a file system without flock, do not count as
        // in use.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    // The descriptor stays open for the store's lifetime, because closing it releases the lock.
    _lockFd = fd;
    return true;
}

// Reads the file's values through a read-only connection that is closed again;
// false (values cleared) when they cannot be read.
bool PrefsStore::LoadReadOnly(std::string* error) {
    auto readWith = [this, error](const std::string& uri) {
        sqlite3* db = nullptr;
        bool ok =
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
        if (ok) {
            // ReadValues works on _db, so the temporary connection is lent to it and taken back
            // afterwards. Left set, _db would make the store look persistent and the destructor
            // would close the connection a second time.
            _db = db;
            sqlite3_busy_timeout(_db, 500);
            bool hasPrefs = false;
            ok = ReadValues(error, &hasPrefs) == LoadResult::Loaded;
            _db = nullptr;
        } else {
            *error = db != nullptr ? sqlite3_errmsg(db) : "cannot open";
        }
        sqlite3_close(db);
        // Clears a partial read, so the second URI starts from an empty map and a final failure
        // leaves no values.
        if (!ok) _values.clear();
        return ok;
    };
    std::string path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(_file, ec);
    for (const char c : (ec ? _file : absolute).string()) {
        // The few characters a URI path cannot hold as they are.
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            path += '%';
            // Writes the byte as two hex digits, high half first: '#' is 0x23 and becomes "%23".
            // Unescaped, '?' or '#' would end the path and '%' would start an escape.
            path += hex[(c >> 4) & 0xf];
            path += hex[c & 0xf];
        } else {
            path += c;
        }
    }
    // A write-ahead-logged file in a folder that cannot be written cannot even be read
    // the usual way (its shared-memory file cannot be made); nobody can be writing it
    // there, so it is read as it lies.
    return readWith("file:" + path + "?mode=ro") || readWith("file:" + path + "?immutable=1");
}

PrefsStore::~PrefsStore() {
    // The database is closed before the lock is released, so another copy cannot take the folder
    // while this connection is still open.
    if (_db != nullptr) sqlite3_close(_db);
    if (_lockFd >= 0) ::close(_lockFd);
}

PrefsStore::LoadResult PrefsStore::Load(std::string* error) {
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    bool hasPrefs = false;
    // The check comes before the statements below, since switching to WAL and creating the table
    // both change the file.
    if (const LoadResult read = ReadValues(error, &hasPrefs); read != LoadResult::Loaded) return read;
    if (!Exec(_db, "PRAGMA journal_mode=WAL", error) || !Exec(_db, "PRAGMA synchronous=FULL", error) ||
        !Exec(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
              error)) {
        const int code = sqlite3_extended_errcode(_db);
        if (IsNotAStore(code)) return LoadResult::NotAStore;
        // A refused write counts as ReadOnly only if the prefs table was there, so its values are
        // already loaded. Without the table the result is Unavailable, and OpenFile tries a
        // read-only load.
        return (code & 0xff) == SQLITE_READONLY && hasPrefs ? LoadResult::ReadOnly : LoadResult::Unavailable;
    }
    return LoadResult::Loaded;
}

PrefsStore::LoadResult PrefsStore::ReadValues(std::string* error, bool* hasPrefsOut) {
    // Builds the result for a failed read. A given message means that the contents are foreign, so
    // the result is NotAStore; otherwise SQLite's error code decides between a damaged file and
    // one that is out of reach for now.
    auto failure = [this, error](const char* message = nullptr) {
        *error = message != nullptr ? message : sqlite3_errmsg(_db);
        return message != nullptr || IsNotAStore(sqlite3_extended_errcode(_db)) ? LoadResult::NotAStore
                                                                                : LoadResult::Unavailable;
    };
    // Nothing is written before the file is known to be ours (or empty): a file of
    // another program must come out of this untouched. A file that is not a
    // database fails here, at the first real read.
    bool& hasPrefs = *hasPrefsOut;
    {
        Statement schema(_db, "SELECT type, name FROM sqlite_master");
        if (!schema) return failure();
        int rc;
        while ((rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
            const std::string type = ColumnText(schema.stmt, 0);
            const std::string name = ColumnText(schema.stmt, 1);
            // The text primary key makes SQLite add an index named sqlite_autoindex_prefs_1, so
            // that name is expected. Any other table, index, view or trigger marks the file as
            // foreign.
            if (type == "table" && name == "prefs")
                hasPrefs = true;
            else if (!(type == "index" && name.rfind("sqlite_autoindex_prefs_", 0) == 0))
                return failure("not a Time Parcel save");
        }
        if (rc != SQLITE_DONE) return failure();
    }
    // An empty database skips this block and counts as loaded with no values; Load then creates
    // the table.
    if (hasPrefs) {
        Statement columns(_db, "SELECT name FROM pragma_table_info('prefs')");
        if (!columns) return failure();
        std::vector<std::string> names;
        int rc;
        while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) names.push_back(ColumnText(columns.stmt, 0));
        if (rc != SQLITE_DONE) return failure();
        // Names and order must both match: exactly two columns, key and then value.
        if (names != std::vector<std::string>{"key", "value"}) return failure("not a Time Parcel save");

        Statement select(_db, "SELECT key, value FROM prefs");
        if (!select) return failure();
        while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) ReadRow(select.stmt);
        if (rc != SQLITE_DONE) return failure();
    }
    return LoadResult::Loaded;
}

void PrefsStore::ReadRow(sqlite3_stmt* row) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (key == nullptr) return;
    // The stored type is checked before any conversion to text. An integer such as 3000000000 does
    // not fit in an int, so it falls through and is kept as "3000000000".
    if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 1);
        if (v >= INT32_MIN && v <= INT32_MAX) {
            _values[key] = static_cast<int>(v);
            return;
        }
    }
    // Anything else (a number beyond 32 bits, a real, bytes) is kept as its text: the
    // reader of the key knows what belongs there and reports the damage once.
    _values[key] = ColumnText(row, 1);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    // Replaces whatever the key held, including a text; the key then reads back as an integer.
    _values.insert_or_assign(std::string(key), value);
    _dirty.emplace(key);
    // A key must not be in both sets: Save runs the deletions after the upserts, so a stale entry
    // here would remove the value just set.
    if (auto it = _deleted.find(key); it != _deleted.end()) _deleted.erase(it);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty.emplace(key);
    // Cancels a pending deletion for the same reason as in SetInt.
    if (auto it = _deleted.find(key); it != _deleted.end()) _deleted.erase(it);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // A key missing from memory is either not in the file or already due for removal, so there is
    // nothing to record.
    if (it == _values.end()) return;
    _values.erase(it);
    // Save looks up every dirty key with at(), which throws for a key that is no longer in
    // _values.
    if (auto d = _dirty.find(key); d != _dirty.end()) _dirty.erase(d);
    // Recorded even if the key was never saved; deleting a row that does not exist does no harm.
    _deleted.emplace(key);
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _deleted.clear();
    // One flag stands for all stored rows, so the single deletions can be dropped. Keys set
    // afterwards go into _dirty and are written after the table is emptied, in the same
    // transaction.
    _clearAll = true;
}

bool PrefsStore::Save() {
    // With no file to write to, the pending records are dropped and the call succeeds; the values
    // stay in memory. Trouble() is what tells that they are not being stored.
    if (_db == nullptr) {
        _dirty.clear();
        _deleted.clear();
        _clearAll = false;
        return true;
    }
    if (!HasUnsavedChanges()) return true;
    std::string error;
    // IMMEDIATE takes the write lock at once, so a file that is busy fails here, before any row
    // has been touched.
    if (!Exec(_db, "BEGIN IMMEDIATE", &error)) return SaveFailed(error);
    bool ok = true;
    // Must run before the upserts, or it would wipe the new values as well.
    if (_clearAll) ok = Exec(_db, "DELETE FROM prefs", &error);
    {
        Statement upsert(_db,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        ok = ok && upsert && remove;
        for (auto it = _dirty.begin(); ok && it != _dirty.end(); ++it) {
            const Value& value = _values.at(*it);
            // SQLITE_STATIC means that SQLite does not copy the text. The strings belong to _dirty
            // and _values, which do not change while the loop runs.
            sqlite3_bind_text(upsert.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&value))
                sqlite3_bind_int(upsert.stmt, 2, *i);
            else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_text(upsert.stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = sqlite3_step(upsert.stmt) == SQLITE_DONE;
            // A statement has to be reset before it can be bound again for the next key.
            sqlite3_reset(upsert.stmt);
        }
        for (auto it = _deleted.begin(); ok && it != _deleted.end(); ++it) {
            sqlite3_bind_text(remove.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            ok = sqlite3_step(remove.stmt) == SQLITE_DONE;
            sqlite3_reset(remove.stmt);
        }
        // The message is taken before ROLLBACK can replace it; one already set by the table-wide
        // DELETE is kept.
        if (!ok && error.empty()) error = sqlite3_errmsg(_db);
    }
    // The records are cleared only after COMMIT succeeds. Clearing them earlier would lose the
    // changes if the commit were refused.
    if (ok && Exec(_db, "COMMIT", &error)) {
        ++_writes;
        _dirty.clear();
        _deleted.clear();
        _clearAll = false;
        if (_trouble == SaveTrouble::CannotWrite) {
            _trouble = SaveTrouble::None;
            sqlite3_busy_timeout(_db, kBusyTimeoutMs);
            Log::Info("Saving works again; the progress kept in memory is saved.");
        }
        return true;
    }
    // Ends the transaction after a failed step or commit, so that the next BEGIN can start. Its
    // own error is ignored, to report the one that caused it.
    Exec(_db, "ROLLBACK", nullptr);
    return SaveFailed(error);
}

bool PrefsStore::SaveFailed(const std::string& error) {
    // Only the first failure in a row logs and shortens the wait; Save resets _trouble when a
    // commit gets through, so a later run of failures warns again.
    if (_trouble != SaveTrouble::CannotWrite) {
        Log::Warning("Progress could not be saved (" + error +
                     "); playing on from memory, the save on disk is as it was, and every later "
                     "save tries again.");
        _trouble = SaveTrouble::CannotWrite;
        // A file held by another program would stall every later save for the full wait.
        sqlite3_busy_timeout(_db, kRetryBusyTimeoutMs);
    }
    return false;
}

// The first usable choice wins. An empty override counts as none, and a relative XDG_DATA_HOME is
// passed over in favour of HOME.
fs::path ResolveDataFolder(const std::optional<fs::path>& overrideDir) {
    fs::path folder;
    if (overrideDir && !overrideDir->empty()) {
        folder = *overrideDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        folder = fs::path(xdg) / "timeparcel";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = fs::path(home) / ".local" / "share" / "timeparcel";
    } else {
        // With neither variable usable, the data goes below the directory the process was started
        // in or last changed to.
        folder = fs::current_path() / "timeparcel-data";
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The path is returned even when it could not be created; opening the store there then reports
    // its own trouble.
    if (ec) Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

}  // namespace tp
