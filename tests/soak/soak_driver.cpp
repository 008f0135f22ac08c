// The random player: what it may do in each state of the game, the invariants it checks after
// every action, and the script that reproduces a run.
#include "soak/soak_driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "board/board.h"
#include "board/game_manager.h"
#include "cli/script_runner.h"
#include "flow/game_ui.h"
#include "scene/scene.h"
#include "stats/stats_manager.h"

namespace sapper::soak {

namespace {

// Plays the game at random through script lines and checks its invariants after each one. Play
// repeats Step, which takes one or more lines from NextAction, notes the state before each, runs
// it, and then calls Check and CheckClock; the first failure text ends the play. The generator is
// seeded, and lines_ keeps each line that was run, so Script can print a replay. A restart is
// itself one of the actions, so scene objects are looked up anew and not kept, while the driver's
// store carries the saved data across.
struct Position {
    int row, col;
};

// Row comes before column, as in "tap 3 7".
std::string TileLine(const char* command, Position p) {
    return std::string(command) + " " + std::to_string(p.row) + " " + std::to_string(p.col);
}

// Boards dealt by these; the clock and the counter start again.
bool DealsBoard(const std::string& line) {
    // Matched by prefix, because some of these carry an argument, as in "invoke
    // GameUI.NewStandardGame easy".
    for (const char* prefix :
         {"invoke GameUI.NewStandardGame", "invoke GameUI.SmileyRestart", "invoke GameUI.Restart",
          "invoke GameUI.NewDailyGame", "invoke GameUI.NewEventGame"}) {
        if (line.starts_with(prefix)) return true;
    }
    return false;
}

// A new run, or the home board's tap, restores the clock of the saved game.
bool RestoresBoard(const std::string& line) {
    // Compared whole, as both lines are issued without an argument.
    return line == "restart" || line == "invoke GameUI.TapToStart";
}

// The faces a saved game restores: flag mode's dots and a hint's highlight are not kept.
std::vector<std::string> RestorableFaces(const Board& board) {
    // The board before a restart and the one after it both pass through here, so a row such as
    // "#.h1" becomes "###1" on either side and only lasting faces are compared.
    auto lines = cli::BoardLines(board);
    for (auto& line : lines) {
        for (char& face : line) {
            if (face == '.' || face == 'h' || face == 'H') face = '#';
        }
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace

// What the clock and the saved game looked like before an action.
struct Driver::Before {
    std::int32_t playTime = 0;
    // In seconds, while playTime is in milliseconds; CheckClock converts before it compares them.
    double realTime = 0.0;
    bool gameOver = false;
    bool firstClick = true;
    // 0 while the game is undecided, 1 after a win and 2 after a loss, which is how Step counts
    // results.
    int gameWonLost = 0;
    // A standard game in play that a new run must restore as it was.
    std::optional<std::vector<std::string>> faces;
    // Has a meaning only when faces is set.
    std::int32_t savedPlayTime = 0;
};

Driver::Driver(std::int32_t seed, const std::string& start, const StoreValues& initial)
    : seed_(seed), start_(start), random_(seed) {
    // The random player is past the tutorial; what it plays is the game.
    store_.Set("completedTutorial", 1);
    // The caller's values come last, so they can override the finished tutorial.
    for (const auto& [key, value] : initial) store_.Set(key, value);
    DateTime time;
    ParseIso(start, time);
    cli::SessionOptions options;
    options.startLocalMs = ToLocalMs(time);
    options.seed = seed;
    // Each store the factory makes is built on the same store_ and writes_, so a new run finds
    // what the last one saved. The factory captures this, so the driver must stay at its address
    // while the session lives.
    session_ = std::make_unique<cli::Session>(
        [this] { return std::make_unique<SharedStore>(store_, writes_); }, log_, options);
}

bool Driver::Run(const std::string& line) {
    // Recorded before it runs, so a line that the runner refuses is part of the replay too.
    lines_.push_back(line);
    std::istringstream script(line + "\n");
    std::ostringstream out, err;
    const int code = cli::RunScript(script, *session_, out, err);
    runnerError_ = code == cli::kExitOk ? "" : err.str();
    std::istringstream printed(out.str());
    // The writes are counted once the whole line has run, so all the texts printed by one line
    // carry the same count.
    for (std::string text; std::getline(printed, text);) output_.push_back({text, writes_.size()});
    return code == cli::kExitOk;
}

// Searches the listed game state by name. An unknown name gives an empty string, which callers
// have to test for before they convert it.
std::string Driver::Value(const std::string& name) const {
    for (const auto& [key, value] : cli::GameState(session_->scene())) {
        if (key == name) return value;
    }
    return "";
}

bool Driver::Has(const std::string& action) const {
    return session_->scene().actions().Has(action);
}

RunResult Driver::Play(int games, int maxActions) {
    // Only the result starts again. lines_ is kept, because a second call goes on with the same
    // session and its replay needs the earlier lines.
    result_ = {};
    // Checked once before any action, so a bad starting state is reported without blaming a line.
    std::string failure = Check();
    // The limits are tested between steps, and a step may hold several lines. A custom game takes
    // four, so with maxActions at 100 a step begun at 99 can end at 103.
    while (failure.empty() && result_.games < games && result_.actions < maxActions) {
        failure = Step();
    }
    result_.failure = failure;
    if (!failure.empty()) result_.script = Script(failure);
    return result_;
}

std::string Driver::Step() {
    // The whole action is chosen before its first line runs, but each line is run and checked by
    // itself, so a failure names the very line that caused it.
    std::istringstream lines(NextAction());
    for (std::string line; std::getline(lines, line);) {
        Scene& scene = session_->scene();
        const Board& board = *scene.Instance<Board>();
        const GameManager& manager = *scene.Instance<GameManager>();
        const GameUI& ui = *scene.Instance<GameUI>();
        // These are copies, because the line about to run may replace the objects they come from.
        Before before{ui.playTime, session_->clock().RealTime(), manager.IsGameOver,
                      manager.IsFirstClick, ui.session.gameWonLost};
        // Quitting saves only a game screen that shows.
        if (line == "restart" && ui.IsInGame() && ui.gameType == "standard" &&
            !manager.IsGameOver) {
            // Setting faces is what makes CheckClock compare the board and the clock after the
            // restart.
            before.faces = RestorableFaces(board);
            before.savedPlayTime = ui.playTime;
        }
        if (!Run(line)) return "the script runner refused \"" + line + "\": " + runnerError_;
        ++result_.actions;
        // Counts boards dealt, whether or not the game before was finished.
        if (DealsBoard(line)) ++result_.games;
        // Looked up again, because after a restart the references taken above may belong to a
        // scene that is gone.
        const GameUI& after = *session_->scene().Instance<GameUI>();
        // Only the change from 0 counts, so a result that stays on screen over many actions is
        // counted once.
        if (before.gameWonLost == 0 && after.session.gameWonLost == 1) ++result_.wins;
        if (before.gameWonLost == 0 && after.session.gameWonLost == 2) ++result_.losses;
        std::string failure = Check();
        if (failure.empty()) failure = CheckClock(before, line);
        if (!failure.empty()) return failure + " (after \"" + line + "\")";
    }
    return "";
}

std::string Driver::NextAction() {
    const Scene& scene = session_->scene();
    const GameManager& manager = *scene.Instance<GameManager>();
    const GameUI& ui = *scene.Instance<GameUI>();
    // One roll serves the whole ladder, so each test sees only what the earlier ones let through.
    // In a running game without the shield, 0 to 65 acts on a tile and 66 to 99 reaches the
    // switch.
    const int roll = Pick(100);
    // The click shield takes every touch while the covers grow in.
    if (ui.clickShield.active())
        return roll < 80 ? "frames " + std::to_string(1 + Pick(20)) : "restart";
    // A finished game mostly leads to the next one.
    if (manager.IsGameOver && roll < 40) return GameAction();
    // The home screen offers its board's tap and new games; the board itself takes no touches.
    if (!ui.IsInGame() && roll < 40) {
        // Rolls 0 to 24 tap the home board and 25 to 39 take a game action.
        return roll < 25 ? "invoke GameUI.TapToStart" : GameAction();
    }
    // Off the game screen, rolls 40 to 65 just let one frame pass.
    if (roll < 66) return ui.IsInGame() ? TileAction() : "frames 1";
    switch (Pick(6)) {
        case 0:
            // From 0.0 to 2.9. to_string writes six decimals, as in "1.700000", and the first
            // three characters are kept.
            return "wait " + std::to_string(Pick(30) / 10.0).substr(0, 3);
        case 1:
        case 2:
            return "frames " + std::to_string(1 + Pick(30));
        case 3: {
            // The device clock set forward or back by up to three days, without time passing.
            const int seconds = Pick(3 * 86400) - (3 * 86400) / 2;
            return "clock add " + std::to_string(seconds);
        }
        case 4:
            // The month is 1 to 9, the day 10 to 19 and the hour 0 to 9, so the digits joined here
            // keep their fixed width and the day exists in every month.
            return "clock set 202" + std::to_string(3 + Pick(3)) + "-0" +
                   std::to_string(1 + Pick(9)) + "-1" + std::to_string(Pick(10)) + "T0" +
                   std::to_string(Pick(10)) + ":30:00";
        default:
            return GameAction();
    }
}

std::string Driver::TileAction() {
    const Board& board = *session_->scene().Instance<Board>();
    std::vector<Position> safe, mines, numbers, marked, all;
    // Rows are bounded by boardWidth and columns by boardHeight, as in CheckBoard.
    for (int row = 0; row < board.boardWidth; ++row) {
        for (int col = 0; col < board.boardHeight; ++col) {
            const Tile& tile = board.TileAt(row, col);
            const Position p{row, col};
            all.push_back(p);
            if (tile.isVisited) {
                // Open tiles with no mines around join no group but all.
                if (tile.adjacentMine > 0) numbers.push_back(p);
            } else if (tile.isFlagged || tile.isMarked) {
                marked.push_back(p);
            } else {
                (tile.isMine ? mines : safe).push_back(p);
            }
        }
    }
    // The list must not be empty, since an index is drawn from its size. The calls below test for
    // that, except those with all, which count on a board of at least one tile.
    auto any = [this](const std::vector<Position>& from) { return from[Pick(int(from.size()))]; };
    const int roll = Pick(100);
    // Mostly a player who knows where the mines are, so that games are won as well as lost.
    if (roll < 50 && !safe.empty()) return TileLine("tap", any(safe));
    // An empty group lets the roll fall through: a roll of 20 with no covered, unmarked tile free
    // of mines left taps a number instead.
    if (roll < 62 && !numbers.empty()) return TileLine("tap", any(numbers));
    if (roll < 76 && !mines.empty()) return TileLine("hold", any(mines));
    if (roll < 82 && !marked.empty()) return TileLine(roll < 79 ? "tap" : "hold", any(marked));
    if (roll < 90) {
        // A touch in halves: released early it is a tap, late it was a hold.
        const Position p = any(all);
        return TileLine("press", p) + "\nframes " + std::to_string(Pick(20)) + "\n" +
               TileLine("release", p);
    }
    return TileLine(roll < 95 ? "tap" : "hold", any(all));
}

std::string Driver::GameAction() {
    const GameUI& ui = *session_->scene().Instance<GameUI>();
    const int roll = Pick(100);
    if (ui.session.gameWonLost == 2 && roll < 35) {
        // Has is asked first, so the runner is not given an action that the scene lacks at the
        // moment; the reward is the other way on.
        if (Has("GameEconomy.UseCoinsRevive")) return "invoke GameEconomy.UseCoinsRevive";
        return "invoke GameUI.SecondChanceReward";
    }
    if (roll < 40) {
        // Repeated names are weights: easy comes up three times in ten, newBeginner and custom
        // twice, the others once.
        static constexpr const char* kDifficulties[] = {
            "newBeginner", "newBeginner", "easy",   "easy",   "easy",
            "medium",      "hard",        "expert", "custom", "custom"};
        const std::string difficulty = kDifficulties[Pick(10)];
        std::string lines;
        if (difficulty == "custom") {
            const int width = 5 + Pick(26), height = 5 + Pick(26);
            // Mines past the limit are asked for too: the slider must hold them back.
            const int mines = Pick(width * height / 2 + 2);
            lines = "invoke GameUI.WidthSlider " + std::to_string(width) +
                    "\ninvoke GameUI.HeightSlider " + std::to_string(height) +
                    "\ninvoke GameUI.MinesSlider " + std::to_string(mines) + "\n";
        }
        return lines + "invoke GameUI.NewStandardGame " + difficulty;
    }
    if (roll < 52 && ui.IsInGame()) return "invoke GameUI.SmileyRestart";
    if (roll < 60 && ui.IsInGame()) return "invoke GameUI.FlagToggle";
    // Off the game screen the two tests above fail, so there all rolls from 40 to 63 deal a daily
    // game.
    if (roll < 64) return "invoke GameUI.NewDailyGame";
    if (roll < 68) return "invoke GameUI.NewEventGame " + std::to_string(1 + Pick(40));
    if (roll < 80 && ui.IsInGame()) {
        static constexpr const char* kBoosters[] = {"Board.HintButton", "Board.BullseyeButton",
                                                    "Board.SkipButton"};
        const std::string booster = kBoosters[Pick(3)];
        if (Has(booster)) return "invoke " + booster;
    }
    // Reached by rolls from 80 up, by 68 to 79 off the game screen, and when the chosen booster is
    // not on offer.
    return "restart";
}

std::string Driver::Check() {
    // Starts at acceptedLogLines_, so lines logged before that mark are not held against the game.
    for (std::size_t i = acceptedLogLines_; i < log_.lines.size(); ++i) {
        const std::string& line = log_.lines[i];
        if (line.find("discarded") != std::string::npos ||
            line.find("unreadable") != std::string::npos) {
            return "the game could not read back what it saved: " + line;
        }
    }
    // The board comes first, because the counters are then measured against the mineCount it has
    // confirmed.
    std::string failure = CheckBoard();
    if (failure.empty()) failure = CheckCounters();
    if (failure.empty()) failure = CheckStatistics();
    return failure;
}

std::string Driver::CheckBoard() {
    const Board& board = *session_->scene().Instance<Board>();
    int mines = 0;
    for (int row = 0; row < board.boardWidth; ++row) {
        for (int col = 0; col < board.boardHeight; ++col) {
            const Tile& tile = board.TileAt(row, col);
            const std::string at = " at (" + std::to_string(row) + ", " + std::to_string(col) + ")";
            if (tile.isFlagged && tile.isMarked) return "a tile both flagged and marked" + at;
            if (tile.isVisited && tile.isFlagged) return "an uncovered tile flagged" + at;
            // Mines are exempt, as an uncovered one shows no count. For the other tiles the
            // state's number is the count itself, so a tile beside three mines must be in state 3.
            if (tile.isVisited && !tile.isMine &&
                static_cast<int>(tile.m_state) != tile.adjacentMine) {
                return "an uncovered tile showing state " +
                       std::to_string(static_cast<int>(tile.m_state)) + " instead of " +
                       std::to_string(tile.adjacentMine) + at;
            }
            int around = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    // The tile itself is left out, so a mine does not count itself. Positions past
                    // the edge are passed on as they are, so CheckMine has to answer false for row
                    // -1.
                    if ((dr || dc) && board.CheckMine(row + dr, col + dc)) ++around;
                }
            }
            if (around != tile.adjacentMine) {
                return "adjacent count " + std::to_string(tile.adjacentMine) + " but " +
                       std::to_string(around) + " mines around" + at;
            }
            mines += tile.isMine;
        }
    }
    // The neighbour counts can agree with each other even when a mine has been lost or added; only
    // this total shows it.
    if (mines != board.mineCount) {
        return std::to_string(mines) + " mines on a board of " + std::to_string(board.mineCount);
    }
    return "";
}

std::string Driver::CheckCounters() {
    const Scene& scene = session_->scene();
    const Board& board = *scene.Instance<Board>();
    const GameManager& manager = *scene.Instance<GameManager>();
    const GameUI& ui = *scene.Instance<GameUI>();
    if (ui.session.gameWonLost == 0 && !manager.IsGameOver) {
        int flags = 0;
        for (const Tile* tile : board.tiles) flags += tile->isFlagged;
        // The count may go below zero: 10 mines with 12 flags must read -2.
        if (ui.displayCount != board.mineCount - flags) {
            return "the counter reads " + std::to_string(ui.displayCount) + " with " +
                   std::to_string(board.mineCount) + " mines and " + std::to_string(flags) +
                   " flags";
        }
        if (ui.mineText.text() != GameScreen::FormatMineCount(ui.displayCount)) {
            return "the mine counter shows \"" + ui.mineText.text() + "\" for " +
                   std::to_string(ui.displayCount);
        }
        // The home board's window has no marker; it is set on entering the game.
        if (ui.IsInGame() && ui.tooManyFlags.active() != (ui.displayCount < 0)) {
            return "the too-many-flags marker is " +
                   std::string(ui.tooManyFlags.active() ? "shown" : "hidden") + " at " +
                   std::to_string(ui.displayCount);
        }
    }
    // CheckClock lets newly dealt boards off, so this is what holds their clock at zero until the
    // first tap.
    if (manager.IsFirstClick && ui.playTime != 0) {
        return "the clock reads " + std::to_string(ui.playTime) + " ms before the first tap";
    }
    const std::string coins = Value("coins");
    // The text is empty when the state lists no coins, and stoll would throw on it.
    if (!coins.empty() && std::stoll(coins) < 0) return "the coin balance is " + coins;
    return "";
}

std::string Driver::CheckStatistics() {
    const StatsManager& stats = *session_->scene().Instance<StatsManager>();
    // Each row refers to the list of times without copying it, which holds because no action runs
    // while the table is in use.
    const struct {
        const char* name;
        std::int32_t played, won, best;
        const std::vector<std::int32_t>& times;
    } difficulties[] = {
        {"newBeginner", stats.newBeginnerGamesPlayed, stats.newBeginnerGamesWon,
         stats.newBeginnerBestTime, stats.newBeginnerRecordedTimes},
        {"easy", stats.easyGamesPlayed, stats.easyGamesWon, stats.easyBestTime,
         stats.easyRecordedTimes},
        {"medium", stats.mediumGamesPlayed, stats.mediumGamesWon, stats.mediumBestTime,
         stats.mediumRecordedTimes},
        {"hard", stats.hardGamesPlayed, stats.hardGamesWon, stats.hardBestTime,
         stats.hardRecordedTimes},
        {"expert", stats.expertGamesPlayed, stats.expertGamesWon, stats.expertBestTime,
         stats.expertRecordedTimes},
    };
    for (const auto& d : difficulties) {
        const std::string name = d.name;
        if (d.won > d.played) {
            return name + ": " + std::to_string(d.won) + " won of " + std::to_string(d.played) +
                   " played";
        }
        // The list has to be complete: a win without its time, or a list cut to a fixed length,
        // fails here.
        if (static_cast<std::int32_t>(d.times.size()) != d.won) {
            return name + ": " + std::to_string(d.times.size()) + " recorded times for " +
                   std::to_string(d.won) + " wins";
        }
        // With no times min_element would return the end, which must not be read, so a difficulty
        // without wins expects kNoBestTime. Times of 90000 and 75000 expect 75000.
        const std::int32_t best = d.times.empty()
                                      ? StatsManager::kNoBestTime
                                      : *std::min_element(d.times.begin(), d.times.end());
        if (d.best != best) {
            return name + ": best time " + std::to_string(d.best) + ", fastest recorded " +
                   std::to_string(best);
        }
        // Read from the driver's own store, so a count changed in memory but not yet saved shows
        // up right after the action.
        if (store_.GetInt(name + "GamesPlayed") != d.played ||
            store_.GetInt(name + "GamesWon") != d.won) {
            return name + ": the store holds other counts than the statistics";
        }
    }
    return "";
}

std::string Driver::CheckClock(const Before& before, const std::string& action) {
    const Scene& scene = session_->scene();
    const GameManager& manager = *scene.Instance<GameManager>();
    const GameUI& ui = *scene.Instance<GameUI>();
    const std::string now = std::to_string(ui.playTime) + " ms";
    // Set only for a restart that must continue a game, so the board and the clock have to come
    // back exactly, with no tolerance.
    if (before.faces) {
        const auto faces = RestorableFaces(*scene.Instance<Board>());
        if (faces != *before.faces) {
            return "the continued game shows\n" + Join(faces) + "instead of\n" +
                   Join(*before.faces);
        }
        if (ui.playTime != before.savedPlayTime) {
            return "the continued game's clock reads " + now + " instead of " +
                   std::to_string(before.savedPlayTime) + " ms";
        }
    }
    // These lines may rightly set the clock to a lower value, so the tests below do not apply. The
    // exit comes after the comparison above because "restart" is one of them.
    if (DealsBoard(action) || RestoresBoard(action)) return "";
    if (ui.playTime < before.playTime) {
        return "the clock ran back from " + std::to_string(before.playTime) + " ms to " + now;
    }
    const double realMs = (session_->clock().RealTime() - before.realTime) * 1000.0;
    // Rounded up with one millisecond to spare: in 16.7 ms of play the clock may move by 18 ms at
    // the most.
    if (ui.playTime - before.playTime > std::ceil(realMs) + 1) {
        return "the clock moved " + std::to_string(ui.playTime - before.playTime) + " ms in " +
               std::to_string(realMs) + " ms of play";
    }
    // The game must be over on both sides of the action, as the line that ends it may still add
    // its last moments and one that revives it may set the clock going again.
    if (before.gameOver && manager.IsGameOver && ui.playTime != before.playTime) {
        return "the clock moved from " + std::to_string(before.playTime) + " ms to " + now +
               " after the game ended";
    }
    return "";
}

std::string Driver::Script(const std::string& failure) const {
    std::string said = failure;
    // A failed restore prints whole boards, and without a comment mark their rows would be read as
    // commands in the replay. The search goes on behind the break just put back, so it is not
    // found again.
    for (std::size_t at = said.find('\n'); at != std::string::npos; at = said.find('\n', at + 1)) {
        said.replace(at, 1, "\n#   ");
    }
    std::string text = "# Random play, seed " + std::to_string(seed_) + ": " + said + "\n";
    // The replay starts from the same time and seed as this driver, since both shape what the
    // session does.
    text += "# sapper-cli --data \"$(mktemp -d)\" --now " + start_ + " --seed " +
            std::to_string(seed_) + " THIS_FILE\n";
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

}  // namespace sapper::soak
