// The SQLite store when the disk refuses: full, unreadable, read-only, or a newer version's file.
// Nothing is moved aside, what can be read is read, and refused writes land when they can.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "store/sqlite_preferences.h"
#include "temp_folder.h"

namespace sapper {
namespace {

bool AnythingAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

const char* HealthName(StoreHealth health) {
    switch (health) {
        case StoreHealth::Saving:
            return "saving";
        case StoreHealth::Unsaved:
            return "unsaved";
        case StoreHealth::Newer:
            return "newer";
        case StoreHealth::HeldElsewhere:
            return "held elsewhere";
    }
    return "?";
}

// A full disk as far as this process goes: no write to any file gets a byte further, and the
// signal that would end the process is ignored, so each write fails as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        Free();
        signal(SIGXFSZ, previous_);
    }
    void Free() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// Runs body in a child process that gives up root first when it has it, so file permissions
// bind it as they bind a player; returns what body returned.
std::string AsPlayer(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        std::string result;
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            result = "cannot give up root";
        } else {
            result = body();
        }
        [[maybe_unused]] ssize_t written = write(out[1], result.data(), result.size());
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

// The folder as another user may use it when the tests run as root.
void OpenTo(const std::filesystem::path& folder, mode_t mode, bool owned) {
    if (owned && geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(folder.c_str(), mode), 0);
}

std::string Describe(const SqlitePreferences& store) {
    return std::string(HealthName(store.Health())) +
           " coins=" + std::to_string(store.GetInt("coins"));
}

class StoreFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SqlitePreferences store(File(), log);
        store.SetInt("coins", 777);
        store.SetString("theme", "Night");
    }
    std::filesystem::path File() const { return folder.path() / "preferences.db"; }
    std::filesystem::path Wal() const { return folder.path() / "preferences.db-wal"; }
    // What the next ordinary run reads, once the fault has gone.
    std::int32_t StoredCoins() {
        MemoryLog quiet;
        return SqlitePreferences(File(), quiet).GetInt("coins");
    }

    TempFolder folder;
    MemoryLog log;
};

TEST_F(StoreFaultsTest, AFullDiskAtStartKeepsTheFileAndItsValues) {
    const std::string before = ReadBytes(File());
    {
        FullDisk full;
        SqlitePreferences store(File(), log);
        EXPECT_EQ(Describe(store), "unsaved coins=777");
        EXPECT_EQ(store.GetString("theme"), "Night");
        store.SetInt("coins", 800);
        store.DeleteKey("theme");
        EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
        EXPECT_TRUE(ReadBytes(File()) == before);
        // The disk has room again: the next write takes the waiting ones with it.
        full.Free();
        store.SetInt("hintCount", 2);
        EXPECT_EQ(store.Health(), StoreHealth::Saving);
    }
    EXPECT_FALSE(AnythingAside(folder.path()));
    EXPECT_TRUE(log.Contains("cannot be saved"));
    SqlitePreferences store(File(), log);
    EXPECT_EQ(store.GetInt("coins"), 800);
    EXPECT_FALSE(store.HasKey("theme"));
    EXPECT_EQ(store.GetInt("hintCount"), 2);
}

TEST_F(StoreFaultsTest, WritesTheFullDiskRefusedLandInOrderOnceItTakesThemAgain) {
    SqlitePreferences store(File(), log);
    {
        FullDisk full;
        store.SetInt("coins", 778);
        EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
        store.SetInt("coins", 779);
        store.SetInt("flag", 1);
        store.DeleteKey("flag");
        {
            PreferencesGroup group(store);
            store.SetInt("wins", 1);
            store.SetInt("played", 1);
        }
        store.SetString("theme", "Day");
        EXPECT_EQ(StoredCoins(), 777);
        EXPECT_TRUE(log.Contains("could not write \"coins\""));
        full.Free();
    }
    // Room again, but nothing written since: the waiting writes wait for the next one.
    EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
    {
        FullDisk again;
        PreferencesGroup group(store);
        store.SetInt("streak", 2);
    }
    store.SetInt("coins", 780);
    EXPECT_EQ(store.Health(), StoreHealth::Saving);
    MemoryLog quiet;
    SqlitePreferences reopened(File(), quiet);
    EXPECT_EQ(reopened.GetInt("coins"), 780);
    EXPECT_FALSE(reopened.HasKey("flag"));
    EXPECT_EQ(reopened.GetInt("wins"), 1);
    EXPECT_EQ(reopened.GetInt("played"), 1);
    EXPECT_EQ(reopened.GetInt("streak"), 2);
    EXPECT_EQ(reopened.GetString("theme"), "Day");
}

TEST_F(StoreFaultsTest, WaitingWritesAreSavedWhenTheStoreCloses) {
    {
        SqlitePreferences store(File(), log);
        FullDisk full;
        store.SetInt("coins", 900);
        full.Free();
    }
    EXPECT_EQ(StoredCoins(), 900);
}

TEST_F(StoreFaultsTest, AGroupWhoseCommitTheDiskRefusesLandsWholeLater) {
    {
        SqlitePreferences store(File(), log);
        FullDisk full;
        {
            PreferencesGroup group(store);
            store.SetInt("wins", 1);
            store.SetInt("coins", 877);
        }
        EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
        EXPECT_EQ(StoredCoins(), 777);
        EXPECT_TRUE(log.Contains("a write group could not be saved"));
        full.Free();
    }
    SqlitePreferences store(File(), log);
    EXPECT_EQ(store.GetInt("wins"), 1);
    EXPECT_EQ(store.GetInt("coins"), 877);
}

TEST_F(StoreFaultsTest, AnUnreadableFileIsLeftAsItIs) {
    const std::string before = ReadBytes(File());
    OpenTo(folder.path(), 0777, false);
    ASSERT_EQ(chmod(File().c_str(), 0), 0);
    EXPECT_EQ(AsPlayer([&] {
                  MemoryLog childLog;
                  SqlitePreferences store(File(), childLog);
                  store.SetInt("coins", 1);
                  return Describe(store);
              }),
              "unsaved coins=1");
    ASSERT_EQ(chmod(File().c_str(), 0644), 0);
    EXPECT_FALSE(AnythingAside(folder.path()));
    EXPECT_TRUE(ReadBytes(File()) == before);
    EXPECT_EQ(StoredCoins(), 777);
}

TEST_F(StoreFaultsTest, AnUnreadableLogLeavesTheFileAsItIsAndShowsWhatTheMainFileHolds) {
    // A commit still in the log, as a killed run leaves it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 888 WHERE key = 'coins'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(Wal()), 0u);
    OpenTo(folder.path(), 0777, false);
    ASSERT_EQ(chmod(Wal().c_str(), 0), 0);
    const std::string walBefore = ReadBytes(Wal());
    EXPECT_EQ(AsPlayer([&] {
                  MemoryLog childLog;
                  SqlitePreferences store(File(), childLog);
                  // The main file's value may be older than the log's: it is never written back.
                  const std::string seen = Describe(store);
                  store.SetInt("coins", 5);
                  return seen;
              }),
              "unsaved coins=777");
    ASSERT_EQ(chmod(Wal().c_str(), 0644), 0);
    EXPECT_FALSE(AnythingAside(folder.path()));
    EXPECT_TRUE(ReadBytes(Wal()) == walBefore);
    EXPECT_EQ(StoredCoins(), 888);
}

TEST_F(StoreFaultsTest, AReadOnlyFolderIsReadAndWrittenOnceItIsWritable) {
    ASSERT_EQ(chmod(File().c_str(), 0666), 0);
    OpenTo(folder.path(), 0555, true);
    EXPECT_EQ(AsPlayer([&] {
                  MemoryLog childLog;
                  SqlitePreferences store(File(), childLog);
                  std::string seen = Describe(store);
                  store.SetInt("coins", 800);
                  seen += ", " + Describe(store);
                  if (chmod(folder.path().c_str(), 0755) != 0) return std::string("no chmod");
                  store.SetInt("hintCount", 3);
                  return seen + ", " + Describe(store);
              }),
              "unsaved coins=777, unsaved coins=800, saving coins=800");
    EXPECT_FALSE(AnythingAside(folder.path()));
    MemoryLog quiet;
    SqlitePreferences store(File(), quiet);
    EXPECT_EQ(store.GetInt("coins"), 800);
    EXPECT_EQ(store.GetInt("hintCount"), 3);
}

TEST_F(StoreFaultsTest, ANewerVersionsFileIsReadAndNeverWritten) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadBytes(File());
    {
        SqlitePreferences store(File(), log);
        EXPECT_EQ(Describe(store), "newer coins=777");
        store.SetInt("coins", 1);
        store.DeleteKey("theme");
        EXPECT_EQ(Describe(store), "newer coins=1");
    }
    EXPECT_TRUE(log.Contains("newer version"));
    EXPECT_FALSE(AnythingAside(folder.path()));
    EXPECT_TRUE(ReadBytes(File()) == before);
    // Not even a log or shared-memory file is made beside it.
    EXPECT_FALSE(std::filesystem::exists(Wal()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.db-shm"));
    EXPECT_EQ(SqlitePreferences(File(), log).GetString("theme"), "Night");
}

}  // namespace
}  // namespace sapper
