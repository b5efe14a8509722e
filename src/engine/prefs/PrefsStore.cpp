#include "engine/prefs/PrefsStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/sys/Log.hpp"

namespace tp {
namespace fs = std::filesystem;
namespace {

// Runs one statement without results; false with the message in *error.
bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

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

// Moves the file and its journal files out of the way; the new name on success.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code ec;
    fs::path target = file;
    target += ".unreadable-" + TimestampForFileName();
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = file;
        target += ".unreadable-" + TimestampForFileName() + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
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

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore()); }

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const fs::path& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->_file = file;
    std::string error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(file.c_str(), &store->_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK &&
            store->Load(&error))
            return store;
        if (error.empty()) error = store->_db ? sqlite3_errmsg(store->_db) : "cannot open";
        sqlite3_close(store->_db);
        store->_db = nullptr;
        store->_values.clear();
        if (attempt == 1) break;
        auto movedTo = MoveAside(file);
        if (!movedTo) {
            Log::Error("Save file " + file.string() + " cannot be read (" + error +
                       ") nor moved aside; progress of this session will not be saved.");
            return store;
        }
        Log::Error("Save file " + file.string() + " cannot be read (" + error + "); moved aside to " +
                   movedTo->string() + " and starting fresh.");
        store->_movedAside = movedTo;
        error.clear();
    }
    Log::Error("Save file " + file.string() + " cannot be created (" + error +
               "); progress of this session will not be saved.");
    return store;
}

PrefsStore::~PrefsStore() {
    if (_db != nullptr) sqlite3_close(_db);
}

bool PrefsStore::Load(std::string* error) {
    sqlite3_busy_timeout(_db, 2000);
    // A file that is not a database fails here, at the first real read.
    {
        Statement check(_db, "SELECT name FROM sqlite_master WHERE type='table'");
        if (!check) {
            *error = sqlite3_errmsg(_db);
            return false;
        }
        bool hasPrefs = false;
        bool hasOthers = false;
        int rc;
        while ((rc = sqlite3_step(check.stmt)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
            (name != nullptr && std::string_view(name) == "prefs" ? hasPrefs : hasOthers) = true;
        }
        if (rc != SQLITE_DONE) {
            *error = sqlite3_errmsg(_db);
            return false;
        }
        if (!hasPrefs && hasOthers) {
            *error = "not a Time Parcel save";
            return false;
        }
    }
    if (!Exec(_db, "PRAGMA journal_mode=WAL", error) || !Exec(_db, "PRAGMA synchronous=FULL", error) ||
        !Exec(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", error))
        return false;
    Statement select(_db, "SELECT key, value FROM prefs");
    if (!select) {
        *error = sqlite3_errmsg(_db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (key == nullptr) continue;
        switch (sqlite3_column_type(select.stmt, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(select.stmt, 1);
                if (v < INT32_MIN || v > INT32_MAX) {
                    Log::Warning(std::string("Save key '") + key + "' holds an out-of-range integer; ignored.");
                    break;
                }
                _values[key] = static_cast<int>(v);
                break;
            }
            case SQLITE_TEXT:
                _values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 1)),
                                           static_cast<size_t>(sqlite3_column_bytes(select.stmt, 1)));
                break;
            default:
                Log::Warning(std::string("Save key '") + key + "' holds neither an integer nor a text; ignored.");
        }
    }
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    _dirty.emplace(key);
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
    if (auto it = _deleted.find(key); it != _deleted.end()) _deleted.erase(it);
}

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    if (auto d = _dirty.find(key); d != _dirty.end()) _dirty.erase(d);
    _deleted.emplace(key);
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _deleted.clear();
    _clearAll = true;
}

bool PrefsStore::Save() {
    if (_db == nullptr) {
        _dirty.clear();
        _deleted.clear();
        _clearAll = false;
        return true;
    }
    if (!HasUnsavedChanges()) return true;
    std::string error;
    if (!Exec(_db, "BEGIN IMMEDIATE", &error)) {
        Log::Error("Saving failed: " + error);
        return false;
    }
    bool ok = true;
    if (_clearAll) ok = Exec(_db, "DELETE FROM prefs", &error);
    {
        Statement upsert(_db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        ok = ok && upsert && remove;
        for (auto it = _dirty.begin(); ok && it != _dirty.end(); ++it) {
            const Value& value = _values.at(*it);
            sqlite3_bind_text(upsert.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&value))
                sqlite3_bind_int(upsert.stmt, 2, *i);
            else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_text(upsert.stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = sqlite3_step(upsert.stmt) == SQLITE_DONE;
            sqlite3_reset(upsert.stmt);
        }
        for (auto it = _deleted.begin(); ok && it != _deleted.end(); ++it) {
            sqlite3_bind_text(remove.stmt, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            ok = sqlite3_step(remove.stmt) == SQLITE_DONE;
            sqlite3_reset(remove.stmt);
        }
        if (!ok && error.empty()) error = sqlite3_errmsg(_db);
    }
    if (ok && Exec(_db, "COMMIT", &error)) {
        _dirty.clear();
        _deleted.clear();
        _clearAll = false;
        return true;
    }
    Exec(_db, "ROLLBACK", nullptr);
    Log::Error("Saving failed: " + error);
    return false;
}

fs::path ResolveDataFolder(const std::optional<fs::path>& overrideDir) {
    fs::path folder;
    if (overrideDir && !overrideDir->empty()) {
        folder = *overrideDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        folder = fs::path(xdg) / "timeparcel";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = fs::path(home) / ".local" / "share" / "timeparcel";
    } else {
        folder = fs::current_path() / "timeparcel-data";
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

}  // namespace tp
