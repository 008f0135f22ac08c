// sapper-cli sessions killed at random moments on one data folder: after each kill the store
// holds exactly the first writes of the session, at least those made before what it printed,
// and the next session opens it and restores the saved game or discards it cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_record.h"
#include "cli/game_view.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scene/scene.h"
#include "soak/soak_driver.h"
#include "store/data_folder.h"
#include "store/sqlite_preferences.h"
#include "store/temp_folder.h"

namespace sapper::soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 50;
constexpr int kStepsPerRound = 120;

struct Child {
    std::vector<std::string> lines;  // complete lines printed before it ended
    double seconds = 0.0;
    bool killed = false;
};

// Runs sapper-cli on the script, killing it with SIGKILL after `killAfter` seconds if it is
// still running.
Child RunCli(const fs::path& data, const std::string& now, std::int32_t seed,
             const fs::path& script, double killAfter) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        const std::string seedText = std::to_string(seed);
        execl(SAPPER_CLI, SAPPER_CLI, "--data", data.c_str(), "--now", now.c_str(), "--seed",
              seedText.c_str(), "--tutorial", "done", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Child child;
    std::string text;
    char buffer[4096];
    for (;;) {
        const double left = killAfter - std::chrono::duration<double>(Clock::now() - start).count();
        pollfd fd{out[0], POLLIN, 0};
        const int ready = child.killed ? 1 : poll(&fd, 1, left > 0 ? int(left * 1000) + 1 : 0);
        if (ready == 0) {
            kill(pid, SIGKILL);
            child.killed = true;
            continue;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    child.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Only whole lines count; a kill can cut the last one.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        child.lines.push_back(text.substr(at, end - at));
    }
    return child;
}

StoreValues ReadStore(const fs::path& data, const std::set<std::string>& keys) {
    const Log quiet([](std::string_view) {});
    SqlitePreferences store(data / kPreferencesFileName, quiet);
    StoreValues values;
    for (const auto& key : keys) {
        if (auto value = store.Find(key)) values.emplace(key, *value);
    }
    return values;
}

// The faces a board string restores to, one line per col as the runner prints them.
std::vector<std::string> FacesOf(const BoardCodes& saved, int width, int height) {
    static constexpr char kFaces[] = "012345678#F?#!?F";  // 13 is no code
    std::vector<std::string> lines(static_cast<std::size_t>(height), std::string(width, '#'));
    for (int row = 0; row < width; ++row) {
        for (int col = 0; col < height; ++col) {
            lines[col][row] = kFaces[saved.codes[row * height + col]];
        }
    }
    return lines;
}

// Where the store stands after a kill: the first k writes of the session applied to what it
// started from, for the smallest k at or past `atLeast` that does not split a write group; -1
// when no such prefix matches.
long MatchingPrefix(StoreValues state, const std::vector<Write>& writes, std::size_t atLeast,
                    const StoreValues& actual) {
    for (std::size_t k = 0;; ++k) {
        const bool whole = k == 0 || !writes[k - 1].inGroup;
        if (k >= atLeast && whole && state == actual) return static_cast<long>(k);
        if (k == writes.size()) return -1;
        const Write& w = writes[k];
        if (w.value) {
            state[w.key] = *w.value;
        } else {
            state.erase(w.key);
        }
    }
}

// What the next session shows at start-up against the store it opened: the saved standard game
// exactly as its board string says, or, when that was discarded, no record and a fresh board.
std::string CheckRestore(Driver& driver, const StoreValues& store) {
    const Board& board = *driver.session().scene().Instance<Board>();
    const auto faces = cli::BoardLines(board);
    const bool discarded = driver.log().Contains("discarded");
    auto progress = store.find("StandardProgressParams");
    auto saved = store.find("BoardStateStandard");
    if (discarded) {
        if (driver.session().prefs().HasKey("StandardProgressParams")) {
            return "a discarded saved game left its record";
        }
        for (const auto& line : faces) {
            if (line.find_first_not_of('#') != std::string::npos) {
                return "a discarded saved game left faces on the board";
            }
        }
        return "";
    }
    if (progress == store.end() || saved == store.end()) return "";
    const auto codes =
        ReadBoardString(std::get<std::string>(saved->second), board.boardWidth, board.boardHeight);
    if (!codes) return "a saved board that does not fit was restored without a word";
    const auto want = FacesOf(*codes, board.boardWidth, board.boardHeight);
    if (want != faces) {
        std::string text = "the continued game shows\n";
        for (std::size_t i = 0; i < faces.size(); ++i) text += faces[i] + "  " + want[i] + "\n";
        return text + "on the left; its saved board is on the right";
    }
    return "";
}

std::string Iso(int day, int hour) {
    DateTime time;
    ParseIso(kStartTime, time);
    return FormatIso(FromLocalMs(ToLocalMs(time) + (day * 24LL + hour) * 3600 * 1000));
}

TEST(Kill, EveryKilledSessionLeavesAStoreTheNextOneOpens) {
    TempFolder data;
    // A player past the tutorial, as every session is told.
    StoreValues store{{"completedTutorial", 1}};
    Random random(2024);
    double fullRun = 0.0;
    int killed = 0;
    // Kills that left some of the session's writes in the store but not all.
    int midway = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::int32_t seed = 500 + round;
        const std::string now = Iso(round, round % 24);

        // The reference: the same script in-process on what the store held.
        Driver driver(seed, now, store);
        ASSERT_EQ(CheckRestore(driver, store), "");
        driver.AcceptDiscardedSaves();
        // A win or a loss is recorded whole or not at all, whenever the kill came.
        ASSERT_EQ(driver.CheckStatistics(), "");
        ASSERT_TRUE(driver.Run("print board"));
        ASSERT_TRUE(driver.Run("print state"));
        for (int step = 0; step < kStepsPerRound; ++step) {
            ASSERT_EQ(driver.Step(), "");
            ASSERT_TRUE(driver.Run("print state"));
            ASSERT_TRUE(driver.Run("pref get GamesPlayed"));
            ASSERT_TRUE(driver.Run("print board"));
        }
        const fs::path script = data.path() / "round.script";
        {
            std::ofstream file(script);
            for (const auto& line : driver.lines()) file << line << '\n';
        }

        // The first round runs to its end and times a whole session; later ones die somewhere
        // along it.
        const double killAfter = round == 0 ? 120.0 : random.Range(0.0f, 1.2f) * fullRun;
        const Child child = RunCli(data.path(), now, seed, script, killAfter);
        if (round == 0) fullRun = child.seconds;
        killed += child.killed;

        const auto& expected = driver.output();
        ASSERT_LE(child.lines.size(), expected.size());
        for (std::size_t i = 0; i < child.lines.size(); ++i) {
            ASSERT_EQ(child.lines[i], expected[i].line) << "line " << i << " of the output";
        }
        if (!child.killed) {
            ASSERT_EQ(child.lines.size(), expected.size());
        }

        std::set<std::string> keys;
        for (const auto& [key, value] : store) keys.insert(key);
        for (const auto& write : driver.writes()) keys.insert(write.key);
        const StoreValues after = ReadStore(data.path(), keys);
        const std::size_t printed =
            child.lines.empty() ? 0 : expected[child.lines.size() - 1].writes;
        const long prefix = MatchingPrefix(store, driver.writes(), printed, after);
        ASSERT_GE(prefix, 0) << "the store after the kill is no prefix of the session's "
                             << driver.writes().size() << " writes at or past the " << printed
                             << " made before its last printed line";
        midway += prefix > 0 && static_cast<std::size_t>(prefix) < driver.writes().size();
        store = after;
    }
    std::cout << "kill rounds: " << kRounds << ", killed " << killed << " (" << midway
              << " in the middle of their writes), a whole session " << fullRun << " s\n";
    EXPECT_GT(midway, kRounds / 4);
}

}  // namespace
}  // namespace sapper::soak
