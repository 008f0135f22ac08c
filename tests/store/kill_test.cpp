// A writer killed at a random moment has lost none of the writes it was told were done.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "kill_steps.h"
#include "store/sqlite_preferences.h"
#include "temp_folder.h"

extern char** environ;

namespace sapper {
namespace {

using Contents = std::map<std::string, PrefValue>;

void Apply(Contents& contents, int step) {
    KillStep write = KillStepAt(step);
    if (write.value)
        contents.insert_or_assign(write.key, *write.value);
    else
        contents.erase(write.key);
}

// Starts the writer with its output on a pipe; -1 when it could not start.
pid_t StartWriter(const std::filesystem::path& file, int firstStep, int& output) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string path = file.string();
    std::string first = std::to_string(firstStep);
    char* argv[] = {const_cast<char*>(KILL_WRITER), path.data(), first.data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, KILL_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    output = out[0];
    return pid;
}

// Reads until a whole line has come, or the writer's end.
void ReadFirstLine(int fd, std::string& printed) {
    char buffer[4096];
    ssize_t n = 0;
    while (printed.find('\n') == std::string::npos && (n = read(fd, buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<std::size_t>(n));
}

// Kills the writer and returns with everything it printed.
void KillAndDrain(pid_t pid, int fd, std::string& printed) {
    kill(pid, SIGKILL);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    close(fd);
}

// Starts the writer, kills it after its first acknowledged step plus a random delay, and
// returns everything it printed.
std::string RunAndKill(const std::filesystem::path& file, int firstStep, int delayMs) {
    int out = -1;
    const pid_t pid = StartWriter(file, firstStep, out);
    if (pid < 0) return {};
    std::string printed;
    ReadFirstLine(out, printed);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    KillAndDrain(pid, out, printed);
    return printed;
}

// Two stores opened at once on a folder with no file yet, as two programs started together
// would: neither takes the other's new file for a damaged one.
TEST(SqlitePreferencesKill, TwoWritersStartedTogetherSetNothingAside) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const auto file = folder.path() / "preferences.db";
        int out[2] = {-1, -1};
        pid_t pids[2];
        for (int i = 0; i < 2; ++i) pids[i] = StartWriter(file, i * 1000000, out[i]);
        ASSERT_TRUE(pids[0] > 0 && pids[1] > 0);
        std::string printed[2];
        for (int i = 0; i < 2; ++i) ReadFirstLine(out[i], printed[i]);
        for (int i = 0; i < 2; ++i) KillAndDrain(pids[i], out[i], printed[i]);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << entry.path();
        MemoryLog log;
        EXPECT_EQ(SqlitePreferences(file, log).Health(), StoreHealth::Saving);
    }
}

TEST(SqlitePreferencesKill, EveryAcknowledgedWriteSurvivesSigkill) {
    TempFolder folder;
    const auto file = folder.path() / "preferences.db";
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 30);

    Contents expected;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int firstStep = round * 1000000;
        std::istringstream lines(RunAndKill(file, firstStep, delay(random)));

        // Only whole lines count: the last one may have been cut by the kill.
        int next = firstStep;
        std::string line;
        while (std::getline(lines, line) && !lines.eof()) {
            ASSERT_EQ(line, std::to_string(next));
            Apply(expected, next++);
        }
        ASSERT_GT(next, firstStep) << "the writer acknowledged nothing";

        MemoryLog log;
        SqlitePreferences store(file, log);
        ASSERT_EQ(store.Health(), StoreHealth::Saving);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        Contents found;
        for (int k = 0; k < kKillKeyCount; ++k) {
            const std::string key = "key" + std::to_string(k);
            if (auto value = store.Find(key)) found.emplace(key, *value);
        }
        // The step after the last acknowledged one may have committed before the kill.
        Contents withInFlight = expected;
        Apply(withInFlight, next);
        ASSERT_TRUE(found == expected || found == withInFlight);
        expected = found;
    }
}

}  // namespace
}  // namespace sapper
