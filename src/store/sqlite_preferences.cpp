// The SQLite preferences store: the cache, the writes, and saving what the disk refused.
#include "store/sqlite_preferences.h"

#include <sqlite3.h>

#include <bit>

namespace sapper {

namespace {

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
    if (!Flush())
        log_.Warn("preferences: " + std::to_string(unsaved_.size()) +
                  " changes could not be saved in " + file_.string());
    Close();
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
    // The cache keeps what the game asked for even when the file refused it, so the run
    // stays coherent and the write can be made again later.
    cache_.insert_or_assign(std::string(key), std::move(value));
    Write(key);
}

void SqlitePreferences::Delete(std::string_view key) {
    auto it = cache_.find(key);
    if (it != cache_.end()) cache_.erase(it);
    Write(key);
}

StoreHealth SqlitePreferences::Health() const {
    if (newer_) return StoreHealth::Newer;
    return db_ && unsaved_.empty() ? StoreHealth::Saving : StoreHealth::Unsaved;
}

void SqlitePreferences::Write(std::string_view key) {
    if (!mayWrite_) return;
    if (groupDepth_ > 0) {
        if (!groupBroken_ && Step(key)) {
            groupKeys_.emplace(key);
            return;
        }
        groupBroken_ = true;
        unsaved_.emplace(key);
        return;
    }
    if (db_ && unsaved_.empty() && Step(key)) return;
    unsaved_.emplace(key);
    if (Flush()) return;
    log_.Warn("preferences: could not " + std::string(cache_.contains(key) ? "write" : "delete") +
              " \"" + std::string(key) + "\" in " + file_.string() + ": " + Error() +
              "; it is kept and saved when the file takes it");
}

void SqlitePreferences::BeginGroup() {
    if (groupDepth_++ > 0) return;
    // With writes already waiting, the group's join them and all land together at its end.
    groupBroken_ = mayWrite_ && (!db_ || !unsaved_.empty() || !Execute("BEGIN IMMEDIATE"));
}

void SqlitePreferences::EndGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0) return;
    bool landed = false;
    if (!groupBroken_ && db_ && sqlite3_get_autocommit(db_.get()) == 0) landed = Execute("COMMIT");
    if (!landed) {
        // A failed statement may have rolled the transaction back already; either way none
        // of the group is in the file.
        if (db_ && sqlite3_get_autocommit(db_.get()) == 0) Execute("ROLLBACK");
        unsaved_.insert(groupKeys_.begin(), groupKeys_.end());
    }
    groupKeys_.clear();
    groupBroken_ = false;
    if (!Flush())
        log_.Warn("preferences: a write group could not be saved in " + file_.string() + ": " +
                  Error() + "; it is kept and saved when the file takes it");
}

bool SqlitePreferences::Flush() {
    if (unsaved_.empty()) return true;
    if (!mayWrite_ || groupDepth_ > 0) return false;
    if (!db_ && TryOpen(false) != OpenResult::Ready) return false;
    // The cache holds each key's last state, so one transaction of them all is the refused
    // writes replayed in order, and a group among them lands whole.
    if (!Execute("BEGIN IMMEDIATE")) return false;
    for (const auto& key : unsaved_) {
        if (!Step(key)) {
            Execute("ROLLBACK");
            return false;
        }
    }
    if (!Execute("COMMIT")) {
        Execute("ROLLBACK");
        return false;
    }
    log_.Info("preferences: saved the " + std::to_string(unsaved_.size()) +
              " changes that had waited in " + file_.string());
    unsaved_.clear();
    return true;
}

bool SqlitePreferences::Step(std::string_view key) {
    if (!db_) return false;
    // Outside a transaction the statement is its own commit: done means it is in the log.
    auto cached = cache_.find(key);
    sqlite3_stmt* stmt = cached == cache_.end() ? erase_.get() : upsert_.get();
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (cached != cache_.end()) {
        const PrefValue& value = cached->second;
        sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(stmt, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool SqlitePreferences::Execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqlitePreferences::Error() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "the file cannot be opened right now";
}

}  // namespace sapper
