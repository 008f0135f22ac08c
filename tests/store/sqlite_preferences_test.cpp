// The SQLite store on real files: values and their types, reopening, and damaged files.
#include "store/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "store/data_folder.h"
#include "temp_folder.h"

namespace sapper {
namespace {

// Matches companions as well: a moved "-wal" or "-shm" file carries the same mark, so callers that
// want main files only must filter.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// Works on a raw connection, past the store, and creates the file if there is none. The assertion
// leaves only this helper, not the test that called it.
void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder.path() / "preferences.db"; }

    TempFolder folder;
    // Shared by all stores a test opens, so an empty log at the end speaks for every one of them.
    MemoryLog log;
};

TEST_F(SqlitePreferencesTest, ValuesKeepTheirTypeAcrossReopen) {
    // "42" must stay text, and the smallest denormal must not become 0. The text with a NUL gives
    // its length of 3, since a plain literal would stop after "a". An empty key is as good as any
    // other.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"zero", 0},
        {"negative", -17},
        {"intMax", std::numeric_limits<std::int32_t>::max()},
        {"intMin", std::numeric_limits<std::int32_t>::min()},
        {"float", 1.5f},
        {"floatTiny", std::numeric_limits<float>::denorm_min()},
        {"floatInfinite", -std::numeric_limits<float>::infinity()},
        {"text", std::string("Meadow")},
        {"textEmpty", std::string()},
        {"textNumeric", std::string("42")},
        {"textWithNul", std::string("a\0b", 3)},
        {"textUtf8", std::string("Änderung 日本")},
        {"", std::string("empty key")},
    };
    {
        // The inner block closes this store, so the second round of reads comes from the file and
        // not from memory.
        SqlitePreferences store(File(), log);
        for (const auto& [key, value] : values) store.Set(key, value);
        for (const auto& [key, value] : values) EXPECT_EQ(store.Find(key), value) << key;
    }
    SqlitePreferences store(File(), log);
    for (const auto& [key, value] : values) EXPECT_EQ(store.Find(key), value) << key;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqlitePreferencesTest, NanSurvivesReopenAsNan) {
    // The temporary store is closed at the end of the statement. NaN has a test of its own because
    // it does not equal itself and would fail the comparison in the table above.
    SqlitePreferences(File(), log).SetFloat("speed", std::nanf(""));
    SqlitePreferences store(File(), log);
    // The default is an ordinary number, so a lost or unreadable value fails here.
    EXPECT_TRUE(std::isnan(store.GetFloat("speed", 3.0f)));
}

TEST_F(SqlitePreferencesTest, OtherTypesAndMissingKeysReadAsTheDefault) {
    SqlitePreferences store(File(), log);
    // Text that looks like a number is still text: GetInt gives the default, not 12. In the same
    // way the integer 3 is not widened to a float below.
    store.SetString("name", "12");
    store.SetInt("count", 3);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_TRUE(store.HasKey("count"));
}

TEST_F(SqlitePreferencesTest, OverwritesAndDeletesReachTheFile) {
    {
        SqlitePreferences store(File(), log);
        store.SetInt("theme", 1);
        store.SetString("theme", "Night");  // a new type replaces the old one
        store.SetInt("coins", 10);
        store.SetInt("coins", 25);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // Deleting a key that does not exist is no error and, as the empty log at the end shows,
        // no reason for a message.
        store.DeleteKey("neverThere");
        // A second connection reads the file, not this store's cache.
        SqlitePreferences other(File(), log);
        // Find gives an empty optional for a missing key, so "gone" matches only if the deletion
        // reached the file too.
        for (const char* key : {"theme", "coins", "gone"})
            EXPECT_EQ(other.Find(key), store.Find(key)) << key;
    }
    SqlitePreferences store(File(), log);
    EXPECT_EQ(store.GetString("theme"), "Night");
    // The old integer must not live on beside the text that replaced it.
    EXPECT_EQ(store.GetInt("theme", -1), -1);
    EXPECT_EQ(store.GetInt("coins"), 25);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(log.lines.empty());
}

// What another process reading the file would find for a key: its text, or nothing.
std::optional<std::string> ReadFromFile(const std::filesystem::path& file, const char* key) {
    // A separate read-only connection sees committed data only, which lets the tests tell an open
    // group from a finished one.
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        // SQLite converts the column to text, so an integer 1 comes back as "1". The text belongs
        // to the statement and is copied before the statement is finalized.
        if (sqlite3_step(stmt) == SQLITE_ROW)
            found = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing null does nothing.
    sqlite3_close(db);
    return found;
}

TEST_F(SqlitePreferencesTest, AWriteGroupReachesTheFileWholeWhenItsOutermostEndCloses) {
    SqlitePreferences store(File(), log);
    store.SetInt("wins", 1);
    {
        PreferencesGroup outer(store);
        store.SetInt("wins", 2);
        {
            PreferencesGroup inner(store);
            store.SetInt("played", 2);
            // Deleting and setting the same key in one group checks that the writes keep their
            // order: the file must end with 3, not without the key.
            store.DeleteKey("wins");
            store.SetInt("wins", 3);
        }
        // Inside the group the game reads its own writes; the file shows none of them yet.
        EXPECT_EQ(store.GetInt("wins"), 3);
        // The inner group has already ended here, so its end must not have committed anything: the
        // file still has the value from before the outer group.
        EXPECT_EQ(ReadFromFile(File(), "wins"), "1");
        EXPECT_EQ(ReadFromFile(File(), "played"), std::nullopt);
    }
    EXPECT_EQ(ReadFromFile(File(), "wins"), "3");
    EXPECT_EQ(ReadFromFile(File(), "played"), "2");
    store.SetInt("wins", 4);  // outside a group each write commits at once again
    EXPECT_EQ(ReadFromFile(File(), "wins"), "4");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqlitePreferencesTest, MissingFoldersAreCreated) {
    const auto file = folder.path() / "a" / "b" / "preferences.db";
    SqlitePreferences(file, log).SetInt("x", 5);
    EXPECT_EQ(SqlitePreferences(file, log).GetInt("x"), 5);
}

// Each writes a damaged file at the path; the store must move it aside untouched.
struct Damage {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

void Garbage(const std::filesystem::path& file) {
    WriteBytes(file,
               "these are not the preferences you are looking for\n" + std::string(5000, '#'));
    // A log left beside the file has to move with it; SQLite would otherwise find it next to the
    // fresh database.
    WriteBytes(file.string() + "-wal", "stale log");
}

void FullDatabase(const std::filesystem::path& file) {
    // A log of its own keeps messages from building the file out of the log the test examines.
    MemoryLog quiet;
    SqlitePreferences store(file, quiet);
    // Some 24000 bytes of values fill several pages, so cutting the file in half loses real data
    // and not just slack.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
}

void TruncatedToHalf(const std::filesystem::path& file) {
    FullDatabase(file);
    // FullDatabase has closed its store by now, so the cut is made to a finished file with no
    // connection open.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void TruncatedInsideHeader(const std::filesystem::path& file) {
    FullDatabase(file);
    // An SQLite header is 100 bytes long, so this leaves half of one.
    std::filesystem::resize_file(file, 50);
}

void OtherProgramsDatabase(const std::filesystem::path& file) {
    // A sound SQLite file without the prefs table: being readable is not enough to be taken for
    // the store's own.
    Exec(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
}

void PrefsTableOfAnotherShape(const std::filesystem::path& file) {
    FullDatabase(file);
    // The table has the right name but two columns, where the store's has three, so the name alone
    // must not be accepted.
    Exec(file, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
}

class DamagedFileTest : public SqlitePreferencesTest,
                        public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(File());
    // Read before the store opens the file, to prove later that what was moved is byte for byte
    // what was found.
    const std::string original = ReadBytes(File());
    const std::string walBefore = ReadBytes(File().string() + "-wal");
    {
        SqlitePreferences store(File(), log);
        EXPECT_EQ(store.Health(), StoreHealth::Saving);
        // key1 is in the files made by FullDatabase. The fresh store starts empty and does not
        // salvage it.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("after", 7);
    }
    EXPECT_TRUE(log.Contains("moved the unusable file aside"));
    EXPECT_TRUE(log.Contains("started a fresh store"));

    std::vector<std::filesystem::path> mains;
    for (const auto& path : AsideFiles(folder.path()))
        if (!path.string().ends_with("-wal") && !path.string().ends_with("-shm"))
            mains.push_back(path);
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_TRUE(mains[0].filename().string().starts_with("preferences.db.corrupt-2"));
    // The bytes are compared inside EXPECT_TRUE so that a failure does not print the whole binary
    // file.
    EXPECT_TRUE(ReadBytes(mains[0]) == original) << "the file was changed before moving it";
    if (!walBefore.empty()) {
        EXPECT_TRUE(ReadBytes(mains[0].string() + "-wal") == walBefore);
    }

    MemoryLog reopened;
    // The fresh file must be sound in its turn: a second open finds the value and has nothing to
    // report.
    EXPECT_EQ(SqlitePreferences(File(), reopened).GetInt("after"), 7);
    EXPECT_TRUE(reopened.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(Damage{"Garbage", Garbage}, Damage{"TruncatedToHalf", TruncatedToHalf},
                      Damage{"TruncatedInsideHeader", TruncatedInsideHeader},
                      Damage{"OtherProgramsDatabase", OtherProgramsDatabase},
                      Damage{"PrefsTableOfAnotherShape", PrefsTableOfAnotherShape}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesTest, TwoDamagedOpensInOneSecondKeepBothFiles) {
    Garbage(File());
    // Opening alone moves the file, and the store closes at once. The next Garbage then damages
    // the fresh file at the same path, so two files of the same name are moved within moments.
    SqlitePreferences(File(), log);
    Garbage(File());
    SqlitePreferences(File(), log);
    // Each open moves a main file and its log; none overwrites the other.
    EXPECT_EQ(AsideFiles(folder.path()).size(), 6u);
}

TEST_F(SqlitePreferencesTest, UnreadableRowIsSkippedAndTheRestKept) {
    SqlitePreferences(File(), log).SetInt("good", 1);
    // The first row claims to be an integer but holds text; the second holds a number beyond the
    // 32-bit limit of 2147483647.
    Exec(File(), "INSERT INTO prefs VALUES('bad', 0, 'not an int'), ('huge', 0, 99999999999)");
    SqlitePreferences store(File(), log);
    EXPECT_EQ(store.GetInt("good"), 1);
    // A skipped row reads as a missing key, not as 0 or a cut-off number.
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_TRUE(log.Contains("\"bad\""));
    // One bad row does not condemn the file; moving it aside would lose "good" as well.
    EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

TEST_F(SqlitePreferencesTest, FileHeldByAnotherProgramIsNotMovedAside) {
    SqlitePreferences(File(), log).SetInt("coins", 9);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    // With a write-ahead log, BEGIN EXCLUSIVE by itself still lets other connections read. The
    // exclusive locking mode shuts them out, so the store cannot open the file properly.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        SqlitePreferences store(File(), log);
        // A locked file is not a damaged one: the store goes on in memory and leaves the file
        // where it is.
        EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
        store.SetInt("coins", 10);
        EXPECT_EQ(store.GetInt("coins"), 10);
    }
    // Closing releases the lock, so the last line can read the file. It finds 9, because the 10
    // was held in memory only.
    sqlite3_close(holder);
    EXPECT_TRUE(log.Contains("in memory only"));
    EXPECT_TRUE(AsideFiles(folder.path()).empty());
    EXPECT_EQ(SqlitePreferences(File(), log).GetInt("coins"), 9);
}

TEST_F(SqlitePreferencesTest, WriteThatCannotCommitIsLogged) {
    SqlitePreferences store(File(), log);
    store.SetInt("coins", 9);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    // Takes the write lock but still allows reading, and the store is already open, so only its
    // commits fail.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("coins", 10);
    store.DeleteKey("coins");
    sqlite3_close(holder);
    EXPECT_TRUE(log.Contains("could not write \"coins\""));
    EXPECT_TRUE(log.Contains("could not delete \"coins\""));
    // Neither the new value nor the deletion got through, so the file keeps the last value that
    // was committed.
    EXPECT_EQ(SqlitePreferences(File(), log).GetInt("coins"), 9);
}

TEST_F(SqlitePreferencesTest, UnusablePlaceKeepsValuesInMemory) {
    // A plain file stands where the parent folder should be, so neither the folder nor the
    // database can be created.
    WriteBytes(folder.path() / "plain", "a file where a folder should be");
    SqlitePreferences store(folder.path() / "plain" / "preferences.db", log);
    EXPECT_EQ(store.Health(), StoreHealth::Unsaved);
    store.SetString("language", "de");
    EXPECT_EQ(store.GetString("language"), "de");
    EXPECT_TRUE(log.Contains("cannot be saved"));
}

// Changes when any other connection commits to the file.
int DataVersion(sqlite3* db) {
    // The number means something only next to an earlier one from the same connection, so callers
    // keep one connection open and compare before and after.
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr);
    int version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

TEST_F(SqlitePreferencesTest, OnlyAChangedTypedValueIsCommitted) {
    SqlitePreferences store(File(), log);
    store.SetInt("coins", 5);
    store.SetFloat("volume", 0.0f);
    store.SetString("theme", "Night");
    // A connection apart from the store's, because data_version does not change for a connection's
    // own commits.
    sqlite3* watcher = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &watcher), SQLITE_OK);
    // The writes run in order, each against what the earlier ones left: coins goes from 5 to the
    // text "5" and then to 6. A new key commits even with the value 0, since missing is not the
    // same as the default.
    const std::vector<std::tuple<std::string, PrefValue, bool>> writes = {
        {"coins", 5, false},
        {"volume", 0.0f, false},
        {"theme", std::string("Night"), false},
        {"volume", -0.0f, true},  // equal as numbers, not as stored
        {"coins", std::string("5"), true},
        {"coins", 6, true},
        {"fresh", 0, true},
    };
    for (const auto& [key, value, commits] : writes) {
        int before = DataVersion(watcher);
        store.Set(key, value);
        EXPECT_EQ(DataVersion(watcher) != before, commits) << key;
    }
    sqlite3_close(watcher);
    SqlitePreferences reopened(File(), log);
    // The default is positive, so the sign can only come from the stored -0.0.
    EXPECT_TRUE(std::signbit(reopened.GetFloat("volume", 1.0f)));
    EXPECT_EQ(reopened.GetInt("coins"), 6);
    EXPECT_TRUE(reopened.HasKey("fresh"));
}

TEST_F(SqlitePreferencesTest, ValueTheFileRefusedIsWrittenWhenSetAgain) {
    SqlitePreferences store(File(), log);
    store.SetInt("coins", 9);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("coins", 10);
    sqlite3_close(holder);
    // The same value again, after the lock is gone. If the refused 10 counted as already stored,
    // this write would be skipped as unchanged and the file would stay at 9.
    store.SetInt("coins", 10);
    EXPECT_EQ(SqlitePreferences(File(), log).GetInt("coins"), 10);
}

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    // Copied into strings because setenv may invalidate the pointers getenv returned. An unset
    // variable becomes an empty string.
    const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    // An empty or relative XDG_DATA_HOME counts as not set, and the folder under HOME is used
    // instead.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/data", "/data/sapper"},
        {"", "/home/player/.local/share/sapper"},
        {"relative/ignored", "/home/player/.local/share/sapper"},
    };
    for (const auto& [xdg, expected] : cases) {
        setenv("XDG_DATA_HOME", xdg, 1);
        EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(expected)) << xdg;
    }
    // A variable that does not exist is another case than an empty one: getenv then returns null.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/home/player/.local/share/sapper"));
    // The environment belongs to the whole process, so tests that run later would see the changed
    // values.
    setenv("HOME", savedHome.c_str(), 1);
    if (savedXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace sapper
