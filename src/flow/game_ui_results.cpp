// What a win settles, by game type and in order: counters, statistics and the best time, the
// leaderboard, coins, the daily month's completion, analytics, the win summary and the standard
// win dialog with its buttons.
#include <string>

#include "board/game_manager.h"
#include "board/progress_record.h"
#include "economy/game_economy.h"
#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/preferences_store.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "stats/leaderboard_manager.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

constexpr Color kNewBestColor{0.99607843f, 0.9019608f, 0.4745098f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct DifficultyFacts {
    const char* difficulty;
    const char* labelKey;
    float averageTime;  // seconds
    std::int32_t StatsManager::*bestTime;
};

constexpr DifficultyFacts kPresetFacts[] = {
    {"newBeginner", "COMMON_BEGINNER", GameEconomy::avgTimeBeginner,
     &StatsManager::newBeginnerBestTime},
    {"easy", "COMMON_EASY", GameEconomy::avgTimeEasy, &StatsManager::easyBestTime},
    {"medium", "COMMON_MEDIUM", GameEconomy::avgTimeMedium, &StatsManager::mediumBestTime},
    {"hard", "COMMON_HARD", GameEconomy::avgTimeHard, &StatsManager::hardBestTime},
    {"expert", "COMMON_EXPERT", GameEconomy::avgTimeExpert, &StatsManager::expertBestTime},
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
    if (gameType == "daily") {
        const bool monthComplete = CheckDailyMonthComplete();
        const DateTime& d = currentDailyDate;
        analytics_.DailyGameWon(d.year, d.month, d.day, playTime);
        if (monthComplete) analytics_.DailyGameMonthComplete(d.year, d.month);
        if (economy) monthComplete ? economy->WinDailyMonthCoins() : economy->WinGameAwardCoins();
    } else if (gameType == "event") {
        analytics_.EventGameWon(EventString, currentEventLevel, playTime);
        animator_.Play("trans_game_winevent");
    } else if (gameType == "standard") {
        if (gameDifficulty == "custom") {
            analytics_.CustomGameWon(CustomBoardWidth, CustomBoardHeight, CustomBoardMines,
                                     playTime);
        } else {
            analytics_.StandardGameWon(gameDifficulty, playTime);
            CheckAverageTimeBeaten(gameDifficulty);
            NewBestTime = stats_.SaveStatsWin(gameDifficulty, playTime);
            if (!gameManager_.debug && leaderboards && leaderboards->IsPlayerAuthenticated()) {
                SubmitTimeToLeaderboard("standard", gameDifficulty, LeaderboardFormat(playTime));
            }
        }
        UpdateWinStandardSummary();
        if (economy) economy->WinGameAwardCoins();
        WinStandard();
    }
}

void GameUI::CheckDesignedBeginnerGameWon() {
    if (const int layout = DesignedBeginnerLayout()) analytics_.DesignedBeginnerGameWon(layout);
}

bool GameUI::CheckDailyMonthComplete() {
    const DateTime& date = currentDailyDate;
    const int days = DaysInMonth(date.year, date.month);
    for (int day = 1; day <= days; ++day) {
        // Today's record is written only when the game is left.
        if (day == date.day) continue;
        const RecordKeys keys = DailyRecordKeys(date.year, date.month, day);
        if (!prefs_.HasKey(keys.progress)) return false;
        const auto record = ReadProgressRecord(prefs_.GetString(keys.progress));
        if (!record || record->completion < 100) return false;
    }
    return true;
}

void GameUI::CheckAverageTimeBeaten(std::string_view difficulty) {
    const DifficultyFacts* facts = FactsOf(difficulty);
    if (facts && static_cast<float>(playTime / 1000) < facts->averageTime) {
        analytics_.StandardGameAverageTimeBeaten(difficulty);
    }
}

void GameUI::SubmitTimeToLeaderboard(std::string_view type, std::string_view difficulty,
                                     std::int64_t time) {
    if (type != "standard" || difficulty == "beginner" || !leaderboards) return;
    const std::string_view id = LeaderboardManager::LeaderboardId(difficulty);
    if (!id.empty()) leaderboards->ReportLeaderboard(id, time);
}

void GameUI::UpdateWinStandardSummary() {
    const DifficultyFacts* facts = FactsOf(gameDifficulty);
    if (facts) UpdateDifficultyAndBestTime(facts->labelKey, stats_.*(facts->bestTime));
    winDialog.summaryBestTimeRow.SetActive(gameDifficulty != "custom");
    const bool newBest = NewBestTime && gameDifficulty != "custom";
    const char* caption = newBest ? "STATS_BESTTIME3" : "STATS_BESTTIME2";
    const Color& color = newBest ? kNewBestColor : kWhite;
    for (ui::Element* label : {&winDialog.bestTime, &winDialog.summaryBestTime,
                               &winDialog.bestTimeCaption, &winDialog.summaryBestTimeCaption}) {
        label->SetColor(color);
    }
    winDialog.bestTimeCaption.SetText(caption);
    winDialog.summaryBestTimeCaption.SetText(caption);
    winDialog.time.SetText(AutoTimeFormat(playTime));
    winDialog.summaryTime.SetText(AutoTimeFormat(playTime));
}

void GameUI::UpdateDifficultyAndBestTime(std::string_view difficulty, std::int32_t bestTime) {
    winDialog.difficulty.SetText(difficulty);
    winDialog.bestTime.SetText(AutoTimeFormat(bestTime));
    winDialog.summaryBestTime.SetText(AutoTimeFormat(bestTime));
}

void GameUI::WinStandard() {
    // The multiplier offer stays only with a video to watch, or when the prize wheel is not
    // the way to it.
    if (economy && !SetUpCoinMultiplier() && dvr_.SPINNINGWHEEL_TO_MULTIPLY()) {
        economy->winStandardRewardButton.SetActive(false);
        economy->winStandardSpacer.SetActive(false);
    }
    winDialog.WinStandard(gameDifficulty == "custom");
}

bool GameUI::SetUpCoinMultiplier() {
    if (!rewardedVideoReady || !rewardedVideoReady()) return false;
    analytics_.RewardedSuggested(gameType, "CoinMultiplier");
    return true;
}

void GameUI::WinJingle() {
    NewBestTime ? sound_.RecordSFX() : sound_.WinSFX();
}

void GameUI::EndOfWinAnimation() {
    // A new game started during the animation has no dialog to show.
    if (gameWonLost != 1) return;
    ShowWinGameDialog();
}

void GameUI::ShowWinGameDialog() {
    sound_.Fanfare2();
    winDialog.Show();
    music_.Focus(false);
}

void GameUI::WinNewGame() {
    if (!winDialog.Accepts()) return;
    winDialog.Hide();
    Restart();
    GoDialogToGame();
}

void GameUI::WinHome() {
    if (!winDialog.Accepts()) return;
    winDialog.Hide();
    GoDialogToHome();
}

void GameUI::RegisterResultActions(Actions& actions) {
    const std::pair<const char*, void (GameUI::*)()> plain[] = {
        {"WinJingle", &GameUI::WinJingle},
        {"EndOfWinAnimation", &GameUI::EndOfWinAnimation},
        {"WinNewGame", &GameUI::WinNewGame},
        {"WinHome", &GameUI::WinHome},
    };
    for (const auto& [name, op] : plain) {
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

}  // namespace sapper
