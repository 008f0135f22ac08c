// What a win settles, by game type and in order: counters, statistics and the best time, the
// leaderboard, coins, the daily month's completion, analytics, the win summary and the standard
// win dialog with its buttons.
#include <string>

#include "board/difficulties.h"
#include "board/game_manager.h"
#include "economy/game_economy.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/play_modes.h"
#include "platform/actions.h"
#include "platform/animator.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "stats/leaderboard_manager.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

// What a win compares with, for the difficulties with statistics.
struct DifficultyFacts {
    const char* difficulty;
    float averageTime;  // seconds
    std::int32_t StatsManager::*bestTime;
};

constexpr DifficultyFacts kPresetFacts[] = {
    {"newBeginner", GameEconomy::avgTimeBeginner, &StatsManager::newBeginnerBestTime},
    {"easy", GameEconomy::avgTimeEasy, &StatsManager::easyBestTime},
    {"medium", GameEconomy::avgTimeMedium, &StatsManager::mediumBestTime},
    {"hard", GameEconomy::avgTimeHard, &StatsManager::hardBestTime},
    {"expert", GameEconomy::avgTimeExpert, &StatsManager::expertBestTime},
};

const DifficultyFacts* FactsOf(std::string_view difficulty) {
    for (const DifficultyFacts& facts : kPresetFacts) {
        if (difficulty == facts.difficulty) return &facts;
    }
    return nullptr;
}

}  // namespace

void GameUI::GameWon() {
    CheckDesignedBeginnerGameWon();
    UpdateTotalPlayTime();
    UpdateGamesPlayed();
    board.UncoverMines();
    if (zoom.zoomScale != zoom.zoomOutMin) StartZoomOut();
    Smiley("cool");
    UpdateTime();
    ShowClock();
    Play().Won(*this);
}

void GameUI::CheckDesignedBeginnerGameWon() {
    if (const int layout = board.DesignedLayout()) analytics_.DesignedBeginnerGameWon(layout);
}

void GameUI::CheckAverageTimeBeaten(std::string_view difficulty) {
    const DifficultyFacts* facts = FactsOf(difficulty);
    if (facts && static_cast<float>(playTime / 1000) < facts->averageTime) {
        analytics_.StandardGameAverageTimeBeaten(difficulty);
    }
}

void GameUI::SubmitTimeToLeaderboard(std::string_view type, std::string_view difficulty,
                                     std::int64_t time) {
    if (!GameMode::Named(type).IsStandard() || difficulty == "beginner") return;
    const std::string_view id = LeaderboardManager::LeaderboardId(difficulty);
    if (!id.empty()) leaderboards_.ReportLeaderboard(id, time);
}

void GameUI::UpdateWinStandardSummary() {
    const DifficultyFacts* facts = FactsOf(gameDifficulty);
    if (facts) {
        UpdateDifficultyAndBestTime(FindDifficulty(facts->difficulty)->labelKey,
                                    stats_.*(facts->bestTime));
    }
    const bool custom = gameDifficulty == "custom";
    winDialog.ShowTimes(playTime, session.NewBestTime && !custom, !custom);
}

void GameUI::UpdateDifficultyAndBestTime(std::string_view difficulty, std::int32_t bestTime) {
    winDialog.ShowDifficulty(difficulty, bestTime);
}

void GameUI::WinStandard() {
    dialogs_.WinStandard();
}

void GameUI::WinJingle() {
    session.NewBestTime ? sound_.RecordSFX() : sound_.WinSFX();
}

void GameUI::EndOfWinAnimation() {
    // A new game started during the animation has no dialog to show; the dialog waits for the
    // board's celebration, however long the board.
    if (session.gameWonLost != 1) return;
    board.winAnimations.WhenFinished([this] {
        if (session.gameWonLost != 1) return;
        // A rating prompt that is due takes the window first and brings the dialog in as it
        // closes.
        if (!rating_.ShowAfterWin()) ShowWinGameDialog();
    });
}

void GameUI::ShowWinGameDialog() {
    sound_.Fanfare2();
    dialogs_.ShowWin();
}

void GameUI::RegisterResultActions(Actions& actions) {
    const std::pair<const char*, void (GameUI::*)()> plain[] = {
        {"WinJingle", &GameUI::WinJingle},
        {"EndOfWinAnimation", &GameUI::EndOfWinAnimation},
        {"TriggerWinAnimation", &GameUI::TriggerWinAnimation},
    };
    for (const auto& [name, op] : plain) {
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

}  // namespace sapper
