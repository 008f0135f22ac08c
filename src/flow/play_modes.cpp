// The standard, daily and event plays: each keeps what only its kind of game does.
#include "flow/play_modes.h"

#include <string>

#include "board/game_manager.h"
#include "board/game_mode.h"
#include "calendar/month_dates.h"
#include "economy/game_economy.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/screen_links.h"
#include "platform/localisation.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "stats/leaderboard_manager.h"
#include "stats/stats_manager.h"

namespace sapper {

// Covers custom boards as well as the catalogue's fixed ones; recording a loss and handling a win
// branch on gameDifficulty to tell them apart.
class StandardPlay : public PlayMode {
  public:
    void Save(GameUI& ui) const override { ui.SaveStandardProgress(); }
    void SettleLoss(GameUI& ui) const override { ui.EndGame(); }
    // A custom loss goes to analytics alone, with its size and mines. Only the other difficulties
    // are also written to the statistics.
    void RecordLoss(GameUI& ui) const override {
        if (ui.gameDifficulty == "custom") {
            ui.analytics_.CustomGameLost(ui.newGame.CustomBoardWidth, ui.newGame.CustomBoardHeight,
                                         ui.newGame.CustomBoardMines);
        } else {
            ui.stats_.SaveStatsLose(ui.gameDifficulty);
            ui.analytics_.StandardGameLost(ui.gameDifficulty);
        }
    }
    // Both branches finish their records before the shared tail fills in the summary, awards the
    // coins and calls WinStandard.
    void Won(GameUI& ui) const override {
        if (ui.gameDifficulty == "custom") {
            ui.analytics_.CustomGameWon(ui.newGame.CustomBoardWidth, ui.newGame.CustomBoardHeight,
                                        ui.newGame.CustomBoardMines, ui.playTime);
        } else {
            ui.analytics_.StandardGameWon(ui.gameDifficulty, ui.playTime);
            // Called ahead of SaveStatsWin, which is handed this game's time, so the comparison
            // comes before that time is saved.
            ui.CheckAverageTimeBeaten(ui.gameDifficulty);
            ui.session.NewBestTime = ui.stats_.SaveStatsWin(ui.gameDifficulty, ui.playTime);
            // A time is submitted only outside debug and for a signed-in player. Custom boards
            // never reach this point, so their times are not submitted from here.
            if (!ui.gameManager_.debug && ui.leaderboards_.IsPlayerAuthenticated()) {
                ui.SubmitTimeToLeaderboard("standard", ui.gameDifficulty,
                                           GameUI::LeaderboardFormat(ui.playTime));
            }
        }
        ui.UpdateWinStandardSummary();
        ui.economy_.WinGameAwardCoins();
        ui.WinStandard();
    }
    void Leave(GameUI& ui) const override {
        ui.sound_.ZoomOut();
        ui.homeTrans = true;
        ui.navigator.Go("trans_game_menu");
        ui.tabs.ShowPage(HomePage::home);
        ui.SetUpHomePanel();
    }
};

// Daily and event games leave for their own page with a fade, the board panel put back under
// the home page at its home scale.
class PagePlay : public PlayMode {
  protected:
    // Callers prepare their page's content before calling this, so it is ready when the fade
    // starts and the page is shown. The game panel is switched off before SetUpHomePanel arranges
    // the home side.
    static void LeaveFor(GameUI& ui, HomePage page) {
        ui.navigator.Go("trans_game_basicfade");
        ui.tabs.ShowPage(page);
        ui.gamePanel.SetActive(false);
        ui.SetUpHomePanel();
    }
};

class DailyPlay : public PagePlay {
  public:
    // Refreshes the calendar before the shared exit brings up the daily page.
    void Leave(GameUI& ui) const override {
        ui.screens_.ShowCalendarMonth();
        LeaveFor(ui, HomePage::daily);
    }
    void Save(GameUI& ui) const override { ui.SaveDailyProgress(); }
    void SettleLoss(GameUI& ui) const override { ui.EndGame(); }
    void RecordLoss(GameUI& ui) const override {
        // The date comes from the session's current daily game, which need not be today's.
        const DateTime& d = ui.session.currentDailyDate;
        ui.analytics_.DailyGameLost(d.year, d.month, d.day);
    }
    // The month check runs once and its result steers both the analytics and the choice of dialog.
    // A win that completes the month sends two analytics events, and earns the month's coins in
    // place of the ordinary win's.
    void Won(GameUI& ui) const override {
        const bool monthComplete = ui.CheckDailyMonthComplete();
        const DateTime& d = ui.session.currentDailyDate;
        ui.analytics_.DailyGameWon(d.year, d.month, d.day, ui.playTime);
        if (monthComplete) ui.analytics_.DailyGameMonthComplete(d.year, d.month);
        if (!monthComplete) {
            ui.economy_.WinGameAwardCoins();
            ui.winDialog.ShowDaily(ui.playTime);
            ui.dialogs_.WinDaily();
            return;
        }
        std::string text = ui.localisation_.Text("DAILY_CONGRATS3");
        // Only the first placeholder is replaced, and the 3 is the length of "{X}". A translation
        // without it is shown unchanged.
        if (const auto at = text.find("{X}"); at != std::string::npos) {
            text.replace(at, 3, ui.localisation_.Text(MonthKey(d.month)));
        }
        // The dialog's content is set before the dialog is opened below.
        ui.winDialog.ShowMonth(text, d.month);
        ui.economy_.WinDailyMonthCoins();
        ui.dialogs_.WinDailyMonth();
    }
};

class EventPlay : public PagePlay {
  public:
    // Rebuilds the events list before the shared exit brings up the events page.
    void Leave(GameUI& ui) const override {
        ui.screens_.InitEventsList();
        LeaveFor(ui, HomePage::events);
    }
    void Save(GameUI& ui) const override { ui.SaveEventProgress(); }
    void SettleLoss(GameUI& ui) const override { ui.EndLoseEvent(); }
    // Counted once, whether the loss is settled by leaving the dialog or by viewing the board.
    void RecordLoss(GameUI& ui) const override {
        ui.analytics_.EventGameLost(ui.session.EventString, ui.session.currentEventLevel);
        ui.session.CountEventFail();
    }
    void Won(GameUI& ui) const override {
        ui.analytics_.EventGameWon(ui.session.EventString, ui.session.currentEventLevel,
                                   ui.playTime);
        // The panel is filled now, although the transition that shows it waits for the animation
        // to finish.
        ui.events.SetupWinPanel();
        // The mines celebrate first, as on every win; the panel comes up once they have.
        ui.TriggerWinAnimation();
        ui.WinJingle();
        // The callback may run well after this method returns, so it checks again that the game
        // still stands as won and is still on screen; otherwise the win panel would open over
        // whatever replaced it. It holds ui by reference, so ui must outlive the animation.
        ui.board.winAnimations.WhenFinished([&ui] {
            if (ui.session.gameWonLost == 1 && ui.IsInGame())
                ui.navigator.Go("trans_game_winevent");
        });
    }
};

namespace {

// The plays hold no state and take GameUI on each call, so one constant object of each serves
// every game, and the references handed out by Of stay valid while the program runs.
const StandardPlay kStandard{};
const DailyPlay kDaily{};
const EventPlay kEvent{};

}  // namespace

// The standard case leaves the switch for the final return, which also covers a value outside the
// enumeration. With no default label, a compiler can warn when a new kind is not handled.
const PlayMode& PlayMode::Of(const GameMode& mode) {
    switch (mode.Kind()) {
        case GameKind::daily:
            return kDaily;
        case GameKind::event:
            return kEvent;
        case GameKind::standard:
            break;
    }
    return kStandard;
}

}  // namespace sapper
