// The durable preferences store: one SQLite file in WAL mode, read through an in-memory cache.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/preferences_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sapper {

// Every Set and Delete is its own committed transaction before it returns, or part of the one
// transaction of an open write group, committed when the group ends. A file that is
// not a database, fails its check or has another schema is moved aside and a fresh store
// starts; if no file can be used at all, values live in memory for this run only.
class SqlitePreferences : public PreferencesStore {
  public:
    SqlitePreferences(std::filesystem::path file, const Log& log);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::optional<PrefValue> Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void BeginGroup() override;
    void EndGroup() override;

    // False when the file could not be used and nothing is being saved.
    bool IsDurable() const { return db_ != nullptr; }

  private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    enum class OpenResult { Ready, Unusable, Busy };

    void Open();
    OpenResult TryOpen();
    OpenResult Prepare();
    // True for a new, empty file; none when the file belongs to something else.
    std::optional<bool> CheckSchema();
    bool CreateSchema();
    bool LoadCache();
    void MoveAside();
    Statement Compile(const char* sql);
    // False when the file refused it; the log says so.
    bool Commit(sqlite3_stmt* stmt, std::string_view key, std::string_view what);
    bool Execute(const char* sql);

    std::filesystem::path file_;
    const Log& log_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    Statement erase_;
    std::map<std::string, PrefValue, std::less<>> cache_;
    // Keys whose cached value the file refused: the next Set of them must write again.
    std::set<std::string, std::less<>> unsaved_;
    int groupDepth_ = 0;
    // Keys written in the open group: unsaved if its commit fails.
    std::set<std::string, std::less<>> groupKeys_;
};

}  // namespace sapper
