// Reading the board, the shared game flags, the game screen and the game-flow controller out of
// a scene.
#include "cli/game_view.h"

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "economy/game_economy.h"
#include "flow/game_ui.h"
#include "scene/scene.h"
#include "stats/stats_manager.h"

namespace sapper::cli {

namespace {

std::string Text(bool value) {
    return value ? "true" : "false";
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const std::string& value) {
    return value;
}

// Adds name=value for each field of the component, when the scene holds one.
template <typename Component, typename... Fields>
void Add(Properties& out, const Scene& scene, const std::pair<const char*, Fields>&... fields) {
    const Component* component = scene.Instance<Component>();
    if (component == nullptr) return;
    (out.emplace_back(fields.first, Text(component->*fields.second)), ...);
}

template <typename Component, typename T>
std::pair<const char*, T Component::*> Field(const char* name, T Component::*member) {
    return {name, member};
}

// The statistics of the current difficulty, under their stored names ("easyGamesWon").
void AddDifficultyStats(Properties& out, const Scene& scene) {
    const auto* screen = scene.Instance<GameScreen>();
    const auto* stats = scene.Instance<StatsManager>();
    if (screen == nullptr || stats == nullptr) return;
    const StatsManager::Difficulty* d = stats->Find(screen->gameDifficulty);
    if (d == nullptr) return;
    const std::pair<const char*, std::string> values[] = {
        {"GamesPlayed", Text(d->gamesPlayed)},
        {"GamesWon", Text(d->gamesWon)},
        {"BestTime", Text(d->bestTime)},
        {"AverageTime", d->averageTime},
        {"CurrentWinStreak", Text(d->currentWinStreak)},
        {"LongestWinStreak", Text(d->longestWinStreak)},
        {"CurrentLoseStreak", Text(d->currentLoseStreak)},
        {"LongestLoseStreak", Text(d->longestLoseStreak)},
        {"RecordedTimesCount", Text(static_cast<int>(d->recordedTimes.size()))},
    };
    for (const auto& [suffix, value] : values) out.emplace_back(d->prefix + suffix, value);
}

}  // namespace

std::vector<std::string> BoardLines(const Board& board) {
    std::vector<std::string> lines;
    for (int col = 0; col < board.boardHeight; ++col) {
        std::string line;
        for (int row = 0; row < board.boardWidth; ++row) line += board.TileAt(row, col).Face();
        lines.push_back(std::move(line));
    }
    return lines;
}

Properties GameState(const Scene& scene) {
    Properties out;
    Add<GameScreen>(out, scene, Field("gameType", &GameScreen::gameType),
                    Field("gameDifficulty", &GameScreen::gameDifficulty));
    Add<Board>(out, scene, Field("boardWidth", &Board::boardWidth),
               Field("boardHeight", &Board::boardHeight), Field("mineCount", &Board::mineCount));
    Add<GameManager>(out, scene, Field("IsFlagMode", &GameManager::IsFlagMode),
                     Field("IsPause", &GameManager::IsPause),
                     Field("IsGameOver", &GameManager::IsGameOver),
                     Field("IsFirstClick", &GameManager::IsFirstClick));
    Add<GameUI>(out, scene, Field("gameWonLost", &GameUI::gameWonLost));
    Add<GameScreen>(out, scene, Field("playTime", &GameScreen::playTime),
                    Field("pauseTime", &GameScreen::pauseTime),
                    Field("displayCount", &GameScreen::displayCount));
    Add<GameEconomy>(out, scene, Field("coins", &GameEconomy::coins));
    Add<Board>(out, scene, Field("hintCount", &Board::hintCount),
               Field("bullseyeCount", &Board::bullseyeCount),
               Field("skipCount", &Board::skipCount));
    AddDifficultyStats(out, scene);
    return out;
}

}  // namespace sapper::cli
