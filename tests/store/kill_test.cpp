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

// Starts the writer, kills it after its first acknowledged step plus a random delay, and
// returns everything it printed.
std::string RunAndKill(const std::filesystem::path& file, int firstStep, int delayMs) {
    int out[2];
    if (pipe(out) != 0) return {};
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
    std::string printed;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while (printed.find('\n') == std::string::npos && (n = read(out[0], buffer, 4096)) > 0)
            printed.append(buffer, static_cast<std::size_t>(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        while ((n = read(out[0], buffer, sizeof buffer)) > 0)
            printed.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return printed;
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
        ASSERT_TRUE(store.IsDurable());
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
