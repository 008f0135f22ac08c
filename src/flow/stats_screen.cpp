// Opening and closing the statistics toast and its reset confirmation.
#include "flow/stats_screen.h"

#include <functional>
#include <string>
#include <utility>

#include "board/difficulties.h"
#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "flow/toast_layer.h"
#include "platform/actions.h"
#include "stats/stats_manager.h"

namespace sapper {

// Runs the statistics toast: opening it pauses a game in progress, and closing it resumes the
// game. The toast layer's answer to what is showing guards both, so repeated calls do nothing. The
// reset takes two steps, where one operation raises the confirmation and another erases only while
// that confirmation is active. The object also reports the current difficulty's figures as state
// fields.
StatsScreen::StatsScreen(ui::ElementRegistry& registry, StatsManager& stats, GameUI& ui,
                         GameManager& gameManager, ToastLayer& toasts)
    : statsPanel(toasts.stats),
      resetDialog(registry, "toast/stats/reset", {.active = false}),
      stats_(stats),
      ui_(ui),
      gameManager_(gameManager),
      toasts_(toasts) {
    for (const Difficulty& d : kDifficulties) {
        // Difficulties that are not offered, or whose page is negative, get no tab.
        if (!d.offered || d.statsPage < 0) continue;
        tabLabels.push_back(
            std::make_unique<ui::Element>(registry, "stats/tab/" + std::to_string(d.statsPage),
                                          ui::ElementState{.text = std::string(d.labelKey)}));
    }
}

void StatsScreen::GoHomeToStats() {
    if (toasts_.Showing() == "stats") return;
    if (ui_.IsInGame()) gameManager_.Pause(ui_);
    // The confirmation starts closed on each opening, so an unanswered question from before cannot
    // reappear.
    resetDialog.SetActive(false);
    toasts_.ToastPanel("stats");
}

void StatsScreen::GoStatsToHome() {
    // Showing is empty once the toast is on its way out, so a second tap on back during the exit
    // does not resume the game twice.
    if (toasts_.Showing() != "stats") return;
    resetDialog.SetActive(false);
    if (ui_.IsInGame()) gameManager_.Resume(ui_);
    toasts_.ToastHide();
}

void StatsScreen::GoStatsDialog() {
    if (statsPanel.active()) resetDialog.SetActive(true);
}

void StatsScreen::GoDialogStats() {
    resetDialog.SetActive(false);
}

void StatsScreen::GoDialogResetStats() {
    // Only an asked confirmation erases: a stray call must not wipe the player's history.
    if (!resetDialog.active()) return;
    stats_.ResetStats();
    resetDialog.SetActive(false);
}

void StatsScreen::ReportState(StateFields& out) const {
    // A const method can still change an object held by reference. Going through a const reference
    // limits the report to reading.
    const StatsManager& stats = stats_;
    const StatsManager::Difficulty* d = stats.Find(ui_.gameDifficulty);
    if (d == nullptr) return;
    const std::pair<const char*, std::string> values[] = {
        {"GamesPlayed", std::to_string(d->gamesPlayed)},
        {"GamesWon", std::to_string(d->gamesWon)},
        {"BestTime", std::to_string(d->bestTime)},
        {"AverageTime", d->averageTime},
        {"CurrentWinStreak", std::to_string(d->currentWinStreak)},
        {"LongestWinStreak", std::to_string(d->longestWinStreak)},
        {"CurrentLoseStreak", std::to_string(d->currentLoseStreak)},
        {"LongestLoseStreak", std::to_string(d->longestLoseStreak)},
        {"RecordedTimesCount", std::to_string(d->recordedTimes.size())},
    };
    // Each field name is the difficulty's prefix joined to the suffix.
    for (const auto& [suffix, value] : values) AddState(out, d->prefix + suffix, value);
}

void StatsScreen::RegisterActions(Actions& actions) {
    // The table pairs each action name with its member function, so a new operation needs only a
    // new row.
    const std::pair<const char*, void (StatsScreen::*)()> plain[] = {
        {"GoHomeToStats", &StatsScreen::GoHomeToStats},
        {"GoStatsToHome", &StatsScreen::GoStatsToHome},
        {"GoStatsDialog", &StatsScreen::GoStatsDialog},
        {"GoDialogStats", &StatsScreen::GoDialogStats},
        {"GoDialogResetStats", &StatsScreen::GoDialogResetStats},
    };
    for (const auto& [name, op] : plain) {
        // The init-capture copies the member pointer into the action, which therefore does not
        // depend on the loop variable or the local table after this method returns.
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

}  // namespace sapper
