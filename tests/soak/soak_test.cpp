// Random play for a bounded time (SAPPER_SOAK_SECONDS, from seed SAPPER_SOAK_SEED), and the
// checks that make its verdict worth having: the checker sees a broken state, a run replays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "board/board.h"
#include "cli/script_runner.h"
#include "flow/game_ui.h"
#include "scene/scene.h"
#include "soak/soak_driver.h"

namespace sapper::soak {
namespace {

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

// Long enough to deal a few thousand boards under the sanitizers on two cores.
constexpr double kDefaultSeconds = 60.0;
constexpr int kGamesPerSeed = 12;
constexpr int kActionsPerSeed = 1500;

TEST(Soak, RandomPlayKeepsEveryInvariant) {
    const double seconds = EnvNumber("SAPPER_SOAK_SECONDS", kDefaultSeconds);
    const auto first = static_cast<std::int32_t>(EnvNumber("SAPPER_SOAK_SEED", 1));
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    RunResult total;
    int seeds = 0;
    // At least one seed, so that SAPPER_SOAK_SECONDS=0 replays exactly the seed given.
    for (std::int32_t seed = first; seeds == 0 || elapsed() < seconds; ++seed, ++seeds) {
        Driver driver(seed);
        const RunResult run = driver.Play(kGamesPerSeed, kActionsPerSeed);
        total.actions += run.actions;
        total.games += run.games;
        total.wins += run.wins;
        total.losses += run.losses;
        if (!run.failure.empty()) {
            const std::string file = "soak-failure-" + std::to_string(seed) + ".script";
            std::ofstream(file) << run.script;
            ADD_FAILURE() << "seed " << seed << ": " << run.failure << "\nreproduce with " << file
                          << ":\n"
                          << run.script;
            break;
        }
    }
    const double took = elapsed();
    std::cout << "random play: " << seeds << " seeds, " << total.games << " boards (" << total.wins
              << " won, " << total.losses << " lost), " << total.actions << " actions in " << took
              << " s: " << total.games / took << " boards/s, " << total.actions / took
              << " actions/s\n";
    EXPECT_GT(total.wins, 0);
    EXPECT_GT(total.losses, 0);
}

// Each kind of broken state the invariants name is reported.
TEST(Soak, CheckerReportsABrokenState) {
    struct Case {
        const char* fault;
        void (*breakIt)(Tile& tile, GameUI& ui);
    };
    const Case cases[] = {
        {"both flagged and marked", [](Tile& t, GameUI&) { t.isFlagged = t.isMarked = true; }},
        {"uncovered tile flagged", [](Tile& t, GameUI&) { t.isVisited = t.isFlagged = true; }},
        {"uncovered tile showing",
         [](Tile& t, GameUI&) {
             t.isVisited = true;
             t.isMine = false;
             t.m_state = MarkState::Covered;
         }},
        {"mines around", [](Tile& t, GameUI&) { t.adjacentMine += 1; }},
        {"the counter reads", [](Tile&, GameUI& ui) { ui.displayCount += 1; }},
        {"before the first tap", [](Tile&, GameUI& ui) { ui.playTime = 5; }},
    };
    for (const Case& c : cases) {
        Driver driver(3);
        ASSERT_EQ(driver.Check(), "");
        Scene& scene = driver.session().scene();
        c.breakIt(scene.Instance<Board>()->TileAt(0, 0), *scene.Instance<GameUI>());
        const std::string failure = driver.Check();
        EXPECT_NE(failure.find(c.fault), std::string::npos) << c.fault << ": " << failure;
    }
}

// What a run printed as its script, run again on a fresh store, plays the same game.
TEST(Soak, RunReplaysFromItsScript) {
    Driver driver(11);
    const RunResult run = driver.Play(4, 300);
    ASSERT_EQ(run.failure, "");

    std::string script;
    for (const auto& line : driver.lines()) script += line + "\n";
    Driver replay(11);
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunScript(in, replay.session(), out, err), cli::kExitOk) << err.str();
    EXPECT_EQ(cli::BoardLines(*replay.session().scene().Instance<Board>()),
              cli::BoardLines(*driver.session().scene().Instance<Board>()));
    EXPECT_EQ(cli::GameState(replay.session().scene()), cli::GameState(driver.session().scene()));
}

}  // namespace
}  // namespace sapper::soak
