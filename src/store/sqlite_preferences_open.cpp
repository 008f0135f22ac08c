// Opening the SQLite preferences file: telling a damaged file from a refusing disk, moving only
// the damaged aside, and reading what can be read without writing.
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>

#include "store/sqlite_preferences.h"

namespace sapper {

namespace {

// The table's exact text doubles as the schema check: SQLite keeps it as written.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
// "Sapr": tells our file from some other program's database.
constexpr int kApplicationId = 0x53617072;
constexpr int kSchemaVersion = 1;
// Another writer holds the lock for microseconds; waiting longer would stall frames.
constexpr int kBusyTimeoutMs = 250;

// The type column holds the variant's index.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// The path as a file: URI, for the query parameters only a URI can carry.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(query);
}

// A newer version's file told by its header alone, before SQLite makes any file beside it.
bool NewerInHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[100];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    auto word = [&](int at) {
        return static_cast<std::int32_t>(std::uint32_t{header[at]} << 24 |
                                         std::uint32_t{header[at + 1]} << 16 |
                                         std::uint32_t{header[at + 2]} << 8 | header[at + 3]);
    };
    return word(68) == kApplicationId && word(60) > kSchemaVersion;
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
    int type = sqlite3_column_int(row, 1);
    int storage = sqlite3_column_type(row, 2);
    switch (type) {
        case kIntType: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
        case kFloatType:
            // SQLite keeps a NaN as NULL.
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage != SQLITE_FLOAT) return std::nullopt;
            return static_cast<float>(sqlite3_column_double(row, 2));
        case kStringType: {
            if (storage != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

void SqlitePreferences::Open() {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error)
        log_.Warn("preferences: could not create " + file_.parent_path().string() + ": " +
                  error.message());

    OpenResult result = NewerInHeader(file_) ? OpenResult::Newer : TryOpen(true);
    if (result == OpenResult::Damaged && MoveAside()) {
        result = TryOpen(true);
        if (result == OpenResult::Ready)
            log_.Info("preferences: started a fresh store in " + file_.string());
    }
    switch (result) {
        case OpenResult::Ready:
            return;
        case OpenResult::Newer:
            newer_ = true;
            mayWrite_ = false;
            ReadWithoutWriting(true);
            log_.Warn("preferences: " + file_.string() +
                      " was written by a newer version of the game; it is read and left as it is");
            return;
        case OpenResult::Refused:
            mayWrite_ = ReadWithoutWriting(true);
            break;
        case OpenResult::Damaged:  // and it could not be moved
        case OpenResult::Busy:
            // Another program has it: what this run would write back could undo its changes.
            mayWrite_ = false;
            ReadWithoutWriting(false);
            break;
    }
    log_.Warn(mayWrite_ ? "preferences: progress cannot be saved in " + file_.string() +
                              " right now; changes are kept and saved when the disk takes them"
                        : "preferences: keeping values in memory only; nothing will be saved "
                          "this run");
}

SqlitePreferences::OpenResult SqlitePreferences::TryOpen(bool loadCache) {
    OpenResult result = Prepare(loadCache);
    if (result != OpenResult::Ready) {
        Close();
        if (loadCache) cache_.clear();
    }
    return result;
}

void SqlitePreferences::Close() {
    // Statements must go before the connection they belong to.
    upsert_.reset();
    erase_.reset();
    db_.reset();
}

SqlitePreferences::OpenResult SqlitePreferences::Prepare(bool loadCache) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    // A retry that fails again is the caller's to report, once per refused write.
    auto warn = [&](const std::string& line) {
        if (loadCache) log_.Warn("preferences: " + file_.string() + line);
    };
    auto fail = [&]() {
        const int code = db_ ? sqlite3_extended_errcode(db_.get()) : rc;
        warn(std::string(" cannot be used: ") +
             (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)));
        switch (code & 0xff) {
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT:
                return OpenResult::Damaged;
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return OpenResult::Busy;
            default:
                return OpenResult::Refused;
        }
    };
    if (rc != SQLITE_OK) return fail();
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold its log into it or delete
    // the log: both go aside as they are.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to reading a file it may not write; this store must be able to write.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        warn(" cannot be written");
        return OpenResult::Refused;
    }

    Statement check = Compile("PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return fail();
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    check.reset();
    if (verdict != "ok") {
        warn(" failed its check: " + verdict);
        return OpenResult::Damaged;
    }
    Schema schema = CheckSchema();
    if (schema == Schema::Empty) {
        // synchronous=NORMAL in WAL mode: a commit is in the log file when it returns, so a
        // killed process loses nothing; only a power cut can drop the last commits.
        Statement journal = Compile("PRAGMA journal_mode=WAL");
        if (!journal || sqlite3_step(journal.get()) != SQLITE_ROW) return fail();
        journal.reset();
        schema = CreateSchema();
    }
    switch (schema) {
        case Schema::Ours:
            break;
        case Schema::Newer:
            return OpenResult::Newer;
        case Schema::Foreign:
            warn(" is not a preferences file of this game");
            return OpenResult::Damaged;
        default:
            return fail();
    }
    if (!Execute("PRAGMA synchronous=NORMAL")) return fail();
    if (loadCache && !LoadCache()) return fail();
    upsert_ = Compile("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    erase_ = Compile("DELETE FROM prefs WHERE key = ?1");
    if (!upsert_ || !erase_) return fail();
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ready;
}

bool SqlitePreferences::ReadWithoutWriting(bool ignoringLocks) {
    cache_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) return true;
    const auto logSize = std::filesystem::file_size(WithSuffix(file_, "-wal"), error);
    const bool noLog = error ? error == std::errc::no_such_file_or_directory : logSize == 0;
    // Read as unchanging, SQLite needs no -shm file (none can be made in a read-only folder or
    // on a full disk) and makes none, but it ignores the log and other processes' locks.
    const std::string unchanging = FileUri(file_, "immutable=1");
    const int uri = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (noLog && ignoringLocks && ReadOnlyConnection(unchanging, uri)) return true;
    if (ReadOnlyConnection(file_.string(), SQLITE_OPEN_READONLY)) return true;
    // What the main file holds is shown; being older than the log, it is never written back.
    if (!noLog && ignoringLocks) ReadOnlyConnection(unchanging, uri);
    return false;
}

bool SqlitePreferences::ReadOnlyConnection(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    const Schema schema = rc == SQLITE_OK ? CheckSchema() : Schema::Unreadable;
    const bool read = (schema == Schema::Ours || schema == Schema::Newer) && LoadCache();
    if (read) {
        log_.Info("preferences: read " + file_.string() + " without writing to it");
    } else {
        cache_.clear();
    }
    db_.reset();
    return read;
}

SqlitePreferences::Schema SqlitePreferences::CheckSchema() {
    // One read transaction: another process creating the file is seen before or after.
    // An unreadable one stays open, so its error is there for the message; closing ends it.
    if (!Execute("BEGIN")) return Schema::Unreadable;
    Schema schema = SchemaIn();
    if (schema != Schema::Unreadable && !Execute("COMMIT")) return Schema::Unreadable;
    return schema;
}

SqlitePreferences::Schema SqlitePreferences::SchemaIn() {
    auto single = [&](const char* sql) -> std::optional<std::string> {
        Statement stmt = Compile(sql);
        if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
        const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    auto objects = single("SELECT count(*) FROM sqlite_schema");
    auto applicationId = single("PRAGMA application_id");
    auto version = single("PRAGMA user_version");
    if (!objects || !applicationId || !version) return Schema::Unreadable;
    if (*objects == "0" && *applicationId == "0" && *version == "0") return Schema::Empty;
    if (*applicationId != std::to_string(kApplicationId)) return Schema::Foreign;
    const long long stored = std::atoll(version->c_str());
    if (stored > kSchemaVersion) return Schema::Newer;
    auto table = single("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    return stored == kSchemaVersion && table == kCreateTable ? Schema::Ours : Schema::Foreign;
}

SqlitePreferences::Schema SqlitePreferences::CreateSchema() {
    // Checked again under the write lock: a second run may have created it meanwhile. A
    // transaction left open is rolled back when the connection closes, keeping the error.
    if (!Execute("BEGIN IMMEDIATE")) return Schema::Unreadable;
    Schema schema = SchemaIn();
    if (schema != Schema::Empty) return schema;
    std::string create = std::string(kCreateTable) +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
    return Execute(create.c_str()) ? Schema::Ours : Schema::Unreadable;
}

bool SqlitePreferences::LoadCache() {
    Statement rows = Compile("SELECT key, type, value FROM prefs");
    if (!rows) return false;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
        if (auto value = ReadValue(rows.get()))
            cache_.insert_or_assign(std::move(name), std::move(*value));
        else
            log_.Warn("preferences: ignoring the unreadable value of \"" + name + "\"");
    }
    return rc == SQLITE_DONE;
}

bool SqlitePreferences::MoveAside() {
    std::filesystem::path aside = WithSuffix(file_, ".corrupt-" + Timestamp());
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(file_, ".corrupt-" + Timestamp() + "-" + std::to_string(n));

    bool moved = false;
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = WithSuffix(file_, suffix);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, WithSuffix(aside, suffix), error);
        if (error)
            log_.Warn("preferences: could not move " + from.string() +
                      " aside: " + error.message());
        else
            moved = moved || suffix.empty();
    }
    if (moved) log_.Warn("preferences: moved the unusable file aside to " + aside.string());
    return moved;
}

SqlitePreferences::Statement SqlitePreferences::Compile(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return Statement(stmt);
}

}  // namespace sapper
