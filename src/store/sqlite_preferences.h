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
// transaction of an open write group, committed when the group ends. Only a file SQLite calls
// damaged (not a database, a failed check) or another program's database is moved aside.
// When the disk refuses (full, read-only, no permission, locked) the file is left as it is,
// what can be read is read, and the game runs on the cache; writes it refused are saved
// together at the next write the disk takes. A file of a newer version is only read.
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
    StoreHealth Health() const override;

  private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    // Damaged: SQLite says the file is broken or it is not ours, so it may be moved aside.
    // Refused: the disk or another process stands in the way; the file stays as it is.
    enum class OpenResult { Ready, Damaged, Newer, Refused, Busy };
    enum class Schema { Empty, Ours, Newer, Foreign, Unreadable };

    void Open();
    // With the cache loaded from the file, or (when reconnecting) kept as the truth.
    OpenResult TryOpen(bool loadCache);
    OpenResult Prepare(bool loadCache);
    // Reads what it can without writing; false when an existing file gave nothing trustworthy.
    bool ReadWithoutWriting(bool ignoringLocks);
    bool ReadOnlyConnection(const std::string& name, int flags);
    Schema CheckSchema();
    Schema SchemaIn();
    Schema CreateSchema();
    bool LoadCache();
    // False when the file is still where it was.
    bool MoveAside();
    void Close();
    Statement Compile(const char* sql);

    // Writes the cached state of key (its value, or its absence) to the file.
    void Write(std::string_view key);
    bool Step(std::string_view key);
    // Saves every write the disk refused so far, in one transaction; true when none is left.
    bool Flush();
    bool Execute(const char* sql);
    std::string Error() const;

    std::filesystem::path file_;
    const Log& log_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    Statement erase_;
    std::map<std::string, PrefValue, std::less<>> cache_;
    // False when writing could harm what is there: a newer version's file, one another process
    // holds, or one that could not be read whole. The run is then kept in memory.
    bool mayWrite_ = true;
    bool newer_ = false;
    // Keys whose cached state the file does not have yet; saved together by Flush.
    std::set<std::string, std::less<>> unsaved_;
    int groupDepth_ = 0;
    // The open group's transaction failed or never began: its writes wait for its end.
    bool groupBroken_ = false;
    // Keys written in the open group: unsaved if its commit fails.
    std::set<std::string, std::less<>> groupKeys_;
};

}  // namespace sapper
