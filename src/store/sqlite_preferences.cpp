// The SQLite preferences store: opening and checking the file, the cache, and the writes.
#include "store/sqlite_preferences.h"

#include <sqlite3.h>

#include <bit>
#include <ctime>
#include <limits>
#include <system_error>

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

bool IsBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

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

// Floats by their bits, so 0 and -0 differ as they do in the file and a NaN matches itself.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

}  // namespace

void SqlitePreferences::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferences::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePreferences::SqlitePreferences(std::filesystem::path file, const Log& log)
    : file_(std::move(file)), log_(log) {
    Open();
}

SqlitePreferences::~SqlitePreferences() {
    // Statements must go before the connection they belong to.
    upsert_.reset();
    erase_.reset();
    db_.reset();
}

std::optional<PrefValue> SqlitePreferences::Find(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferences::Set(std::string_view key, PrefValue value) {
    // The same typed value is durable already, unless its own write failed; callers that
    // rewrite whole lists (statistics) rely on this costing nothing.
    auto cached = cache_.find(key);
    if (cached != cache_.end() && SameValue(cached->second, value) && !unsaved_.contains(key))
        return;
    if (db_) {
        sqlite3_stmt* stmt = upsert_.get();
        sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(stmt, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (Commit(stmt, key, "write"))
            unsaved_.erase(std::string(key));
        else
            unsaved_.insert(std::string(key));
        if (groupDepth_ > 0) groupKeys_.insert(std::string(key));
    }
    // The cache keeps what the game asked for even when the file refused it, so the run
    // stays coherent; the log says what was not saved.
    cache_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferences::Delete(std::string_view key) {
    if (db_) Commit(erase_.get(), key, "delete");
    if (auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) unsaved_.erase(unsaved);
    auto it = cache_.find(key);
    if (it != cache_.end()) cache_.erase(it);
}

void SqlitePreferences::BeginGroup() {
    if (groupDepth_++ == 0 && db_ && !Execute("BEGIN IMMEDIATE"))
        log_.Warn("preferences: a write group starts unprotected; its writes commit one by one");
}

void SqlitePreferences::EndGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0 || !db_) return;
    if (sqlite3_get_autocommit(db_.get()) == 0 && !Execute("COMMIT")) {
        Execute("ROLLBACK");
        log_.Warn("preferences: a write group could not be saved in " + file_.string());
        unsaved_.insert(groupKeys_.begin(), groupKeys_.end());
    }
    groupKeys_.clear();
}

bool SqlitePreferences::Execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePreferences::Commit(sqlite3_stmt* stmt, std::string_view key, std::string_view what) {
    // Outside a transaction the statement is its own commit: done means it is in the log.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE) return true;
    log_.Warn("preferences: could not " + std::string(what) + " \"" + std::string(key) + "\" in " +
              file_.string() + ": " + sqlite3_errmsg(db_.get()));
    return false;
}

void SqlitePreferences::Open() {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error)
        log_.Warn("preferences: could not create " + file_.parent_path().string() + ": " +
                  error.message());

    OpenResult result = TryOpen();
    if (result == OpenResult::Unusable) {
        MoveAside();
        result = TryOpen();
        if (result == OpenResult::Ready)
            log_.Info("preferences: started a fresh store in " + file_.string());
    }
    if (result != OpenResult::Ready)
        log_.Warn("preferences: keeping values in memory only; nothing will be saved this run");
}

SqlitePreferences::OpenResult SqlitePreferences::TryOpen() {
    OpenResult result = Prepare();
    if (result != OpenResult::Ready) {
        upsert_.reset();
        erase_.reset();
        db_.reset();
        cache_.clear();
    }
    return result;
}

SqlitePreferences::OpenResult SqlitePreferences::Prepare() {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    auto fail = [&](int code) {
        log_.Warn("preferences: cannot use " + file_.string() + ": " +
                  (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)));
        return IsBusy(code) ? OpenResult::Busy : OpenResult::Unusable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold its log into it or delete
    // the log: both go aside as they are.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check = Compile("PRAGMA quick_check(1)");
    if (!check) return fail(sqlite3_errcode(db_.get()));
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    check.reset();
    if (verdict != "ok") {
        log_.Warn("preferences: " + file_.string() + " failed its check: " + verdict);
        return OpenResult::Unusable;
    }
    std::optional<bool> empty = CheckSchema();
    if (!empty) return OpenResult::Unusable;

    // synchronous=NORMAL in WAL mode: a commit is in the log file when it returns, so a
    // killed process loses nothing; only a power cut can drop the last commits.
    Statement journal = Compile("PRAGMA journal_mode=WAL");
    if (!journal) return fail(sqlite3_errcode(db_.get()));
    rc = sqlite3_step(journal.get());
    if (rc != SQLITE_ROW) return fail(rc);
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    journal.reset();
    if (mode != "wal") log_.Warn("preferences: journal mode is " + mode + ", not wal");
    rc = sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (*empty && !CreateSchema()) return fail(sqlite3_errcode(db_.get()));

    if (!LoadCache()) return fail(sqlite3_errcode(db_.get()));
    upsert_ = Compile("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    erase_ = Compile("DELETE FROM prefs WHERE key = ?1");
    if (!upsert_ || !erase_) return fail(sqlite3_errcode(db_.get()));
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ready;
}

std::optional<bool> SqlitePreferences::CheckSchema() {
    auto single = [&](const char* sql) -> std::optional<std::string> {
        Statement stmt = Compile(sql);
        if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
        const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    auto objects = single("SELECT count(*) FROM sqlite_schema");
    auto applicationId = single("PRAGMA application_id");
    auto version = single("PRAGMA user_version");
    if (!objects || !applicationId || !version) return std::nullopt;
    if (*objects == "0" && *applicationId == "0" && *version == "0") return true;

    auto table = single("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    if (*applicationId == std::to_string(kApplicationId) &&
        *version == std::to_string(kSchemaVersion) && table == kCreateTable)
        return false;
    log_.Warn("preferences: " + file_.string() + " is not a preferences file of this game");
    return std::nullopt;
}

bool SqlitePreferences::CreateSchema() {
    std::string create = std::string("BEGIN; ") + kCreateTable +
                         "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (sqlite3_exec(db_.get(), create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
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

void SqlitePreferences::MoveAside() {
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
}

SqlitePreferences::Statement SqlitePreferences::Compile(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return Statement(stmt);
}

}  // namespace sapper
