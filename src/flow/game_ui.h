// The game-flow controller, a facade over its components (the session, new-game dialog, top bar,
// navigator, dialogs, the plays of each game mode): building, entering and ending a game, and the
// screens around it. Every operation keeps its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/game_screen.h"
#include "board/zoom.h"
#include "calendar/event_manager.h"
#include "economy/game_economy.h"
#include "flow/game_session.h"
#include "flow/home_board.h"
#include "flow/home_panel.h"
#include "flow/navigator.h"
#include "flow/new_game_dialog.h"
#include "flow/onboarding.h"
#include "flow/rating_prompt.h"
#include "flow/tabs.h"
#include "flow/top_bar.h"
#include "flow/win_dialog.h"
#include "flow/zoom_animation.h"
#include "platform/clock.h"
#include "platform/element.h"
#include "stats/duration_format.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class Animator;
class DialogManager;
class DVR;
class GameEconomy;
class GameManager;
class LeaderboardManager;
class Input;
class Layout;
class Localisation;
class Log;
class PlayMode;
class NewPlayerGames;
class PreferencesStore;
class ScreenLinks;
struct ProgressRecord;
class Random;
class Scheduler;
class MusicManager;
class SoundManager;
class StatsManager;
class Tweener;

// What the controller works with, set up by the scene.
struct GameUIRefs {
    PreferencesStore& prefs;
    const Clock& clock;
    const Log& log;
    const Localisation& localisation;
    Random& random;
    const DVR& dvr;
    GameManager& gameManager;
    StatsManager& stats;
    const NewPlayerGames& newPlayerGames;
    AnalyticsManager& analytics;
    SoundManager& sound;
    MusicManager& music;
    Animator& animator;
    Tweener& tweener;
    const Input& input;
    const Layout& layout;
    ui::ElementRegistry& elements;
    Scheduler& scheduler;
    // The economy pays wins and the coin-paid revive; the leaderboards take standard times.
    GameEconomy& economy;
    LeaderboardManager& leaderboards;
    // The dialog window, built after the controller: kept for later, never called while the
    // scene is being built.
    DialogManager& dialogs;
    // The board's boosters: their wallet is the economy and their screen the boosters' screen.
    BoosterLinks boosters;
    // The events page: its win panel, medals and ladder.
    EventManager& events;
    // The screens other folders own, as navigation reaches them.
    ScreenLinks& screens;
    // Asked at the end of a win's animation.
    RatingPrompt& rating;
    // Told of every fresh board.
    Onboarding& onboarding;
};

class GameUI : public GameScreen, public SecondChance {
  public:
    // The creation-time steps: slider ranges, the shared flags and the session's counters, table
    // variant and older type form. Registers the actions "GameUI.<Operation>".
    GameUI(const GameUIRefs& refs, Actions& actions);

    // The start-phase steps: difficulty, opening transition, custom settings, the home board.
    void Start();
    // Per frame: the clock and the zoom animations.
    void Update();

    // Game modes and presets.
    // The first boards of a new player.
    void NewBeginnerGame() { session.ApplyPreset("newBeginner"); }
    void BeginnerGame() { session.ApplyPreset("beginner"); }
    void CustomGame();
    void NewStandardGame(std::string_view difficulty);
    void SetUpHomeStandardGame(std::string_view difficulty);
    // The custom board's sliders, on the new-game dialog.
    void WidthSlider(float v) { newGame.WidthSlider(v); }
    void HeightSlider(float v) { newGame.HeightSlider(v); }
    void MinesSlider(float v) { newGame.MinesSlider(v); }
    void CheckMinesValue() { newGame.CheckMinesValue(); }
    void SaveCustomSliders() { newGame.SaveCustomSliders(); }
    void LoadCustomSettings() { newGame.LoadCustomSettings(); }
    // The size tables and draws, on the session.
    void DailyEventParams() { session.DailyEventParams(); }
    void GameTypeFix() { session.GameTypeFix(); }
    void DailyBoardSize() { session.DailyBoardSize(); }
    void EventBoardSize(int level) { session.EventBoardSize(level); }

    // Building and entering a game.
    void Restart();
    void SmileyRestart();
    void NewDailyGame();
    void NewEventGame(int level);
    void TapToStart();
    // The lose dialog offers the coin revive, and the second chance it buys.
    bool SecondChanceOffered() const override;
    void SecondChanceReward() override;
    // While its video plays, the lose dialog offers no revive and the clock's place shows the
    // time frozen at the loss.
    void SecondChanceVideo(bool playing) override;
    bool IsInGame() const;
    // The home screen's parent panel with the home board's window, shown or hidden.
    void ShowHomePanel(bool on) {
        homePanel.SetActive(on);
        homeBoard.gamePanelHomeWindow.SetActive(on);
    }

    // Saving, on the session. A saved game that does not read back whole is deleted with a log
    // line and a fresh game of its type is built instead.
    void SaveStandardProgress() { session.SaveStandardProgress(); }
    void SaveDailyProgress() { session.SaveDailyProgress(); }
    void SaveEventProgress() { session.SaveEventProgress(); }
    std::string GetStringFromCurrentBoard() const { return session.GetStringFromCurrentBoard(); }
    // The saved standard game into the home board's window, or a fresh board without one.
    void ContinueStandardGame();
    void ReloadStandardFromHome(std::string_view boardKey);
    // The application quits: a game screen that shows is saved.
    void OnApplicationQuit();

    // Game lifecycle (flow/game_ui_lifecycle.cpp): continuing saved games, the end of a game,
    // settling a loss once, the home board and the lose dialog's buttons.
    void ContinueDailyGame(const DateTime& date);
    void ContinueDailyGameFromHomePanel();
    void ReloadDailyGame(const ProgressRecord& record, std::string_view boardKey);
    void ContinueEventGame(int level);
    void ReloadEventGame(const ProgressRecord& record, std::string_view boardKey);
    // Rebuilds the board from the string under boardKey; a fresh board of the same size when
    // it does not read back.
    void Reload(std::string_view boardKey);
    void GameLost();
    void EndGame();
    void EndLoseEvent();
    void EndGameClose();
    void CheckDesignedBeginnerGameLost();
    void UpdateGamesPlayed() { session.UpdateGamesPlayed(); }
    void UpdateTotalPlayTime() { session.UpdateTotalPlayTime(); }
    void SetUpHomeBoard();
    void SetUpHomePanel();
    // The replay offer, once a run, to a player whose first three new-player boards were all lost.
    void CheckShowRewatchTutorial();
    // Today's tile on the home screen, from today's record.
    void SetupDailyButtonMainMenu();
    // The events list scrolled to the current level: the top for the first, the end above 44.
    void UpdateEventScrollPos();
    // The daily bonus starts when the day's has not been taken ("dayCompleted" missing).
    void CheckDailyBonuShow();
    void GoDialogToHome();
    // The game screen's back button: saved, then home.
    void GoGameToMenu();
    void GoDialogToGame();
    // The lose dialog's buttons, one pair per kind; each does nothing unless the dialog takes
    // touches, and settles the loss as the running game's type does.
    void LoseNewGameButton();
    void LoseHomeButton();
    void GoLoseToViewBoard();
    void GoViewBoardToContinue();
    // The running game's lose kind shows and takes touches.
    bool LoseDialogAccepts() const;
    DialogManager& dialogs() { return dialogs_; }
    // The application loses (false) or regains (true) focus: the clock pauses or resumes.
    void OnApplicationFocus(bool focus);

    // Win processing (flow/game_ui_results.cpp).
    void GameWon();
    void CheckDesignedBeginnerGameWon();
    bool CheckDailyMonthComplete() const { return session.CheckDailyMonthComplete(); }
    void CheckAverageTimeBeaten(std::string_view difficulty);
    void SubmitTimeToLeaderboard(std::string_view type, std::string_view difficulty,
                                 std::int64_t time);
    void UpdateWinStandardSummary();
    // `difficulty` is the label key.
    void UpdateDifficultyAndBestTime(std::string_view difficulty, std::int32_t bestTime);
    void WinStandard();
    void WinJingle();
    void EndOfWinAnimation();
    // The board's celebration, from the win dialog's timeline.
    void TriggerWinAnimation() { board.TriggerTileWinAnimation(); }
    void ShowWinGameDialog();

    // The started or continued standard game's analytics event: the custom size for "custom",
    // else the difficulty.
    void StandardGameEvent(bool continued);

    // Events (flow/game_ui_events.cpp): the announced event and its look, and the medal page's
    // end.
    void EventStarted(const DateTime& endDate, std::string_view endDateCompare,
                      EventAssetsManager::Events event);
    void EventNotify() { events.EventNotify(); }
    void EventAssets(EventAssetsManager::Events event);
    void CheckEventComplete() { events.CheckComplete(); }
    const std::optional<DateTime>& EventEndDate() const { return events.EventEndDate(); }

    // Clock.
    void updateStartTime() override { session.updateStartTime(); }
    void UpdateTime() { session.UpdateTime(); }
    // The formats of stats/duration_format, under the controller's names.
    static std::string GetMinSecString(std::int32_t ms) { return sapper::GetMinSecString(ms); }
    static std::string GetHourMinSecString(std::int32_t ms) {
        return sapper::GetHourMinSecString(ms);
    }
    static std::string AutoTimeFormat(std::int32_t ms) { return sapper::AutoTimeFormat(ms); }
    static std::string PresentTime(std::int32_t ms) { return sapper::PresentTime(ms); }
    static std::int64_t LeaderboardFormat(std::int32_t ms) { return sapper::LeaderboardFormat(ms); }

    // Top bar.
    void Smiley(std::string_view state) override;
    void FlagToggle();
    void FlagModeOn();
    void FlagModeOff();
    void SetTopBarDetails();
    void EnableButtons();
    void DisableButtons();

    // Zoom animations of the board's scale, within zoomOutMin .. zoomOutMax.
    void StartZoomOut() { zoomAnimation.StartZoomOut(); }
    void StartZoomIn() { zoomAnimation.StartZoomIn(); }
    void ZoomOutAnim() { zoomAnimation.ZoomOutAnim(); }
    void ZoomInAnim() { zoomAnimation.ZoomInAnim(); }

    // What the board asks of the game screen.
    void GameOver(bool isWon) override;
    void SaveGame() override;
    void BubbleFade() override;
    void CheckZoom(bool restored) override;
    void LowerInputShield() override;
    void ShakeBoard() override;

    // The new-game dialog with the custom board's sliders and values.
    NewGameDialog newGame;

    TopBar topBar;
    ui::Element clickShield;  // "game/clickShield", active while input is shielded
    ui::Element homePanel;    // "home/panel", the home screen's parent panel
    ui::Element gamePanel;    // "game/panel", the game's bars, hidden under home
    Navigator navigator;

    Board board;
    // The game being played, on this screen's shared values and the board.
    GameSession session;
    Zoom zoom;
    ZoomAnimation zoomAnimation;
    HomeBoard homeBoard;
    WinDialog winDialog;
    ui::Element eventGameBG;  // "game/eventBackground"
    EventManager& events;
    // The home screen's row of pages and its tab bar.
    HomePanel homeRow;
    Tabs tabs;
    // Set on the way home from a standard game: a board rebuilt meanwhile keeps its zoom.
    bool homeTrans = false;
    ui::Element rewatchTutorial;  // "panel/rewatchTutorial", the replay offer
    bool rewatchedTutorial = false;

  private:
    friend class StandardPlay;
    friend class DailyPlay;
    friend class EventPlay;
    friend class PagePlay;

    // What the running game's kind does in game flow.
    const PlayMode& Play() const;

    bool ApplyStandard(std::string_view difficulty);
    void BuildStandard(std::string_view difficulty);
    // Restart's settings snapshot for analytics.
    void SendSettings();
    // What a settled loss records, by type.
    void RecordLoss();
    void ShowClock();
    void RegisterActions(Actions& actions);
    void RegisterResultActions(Actions& actions);
    void RegisterEventActions(Actions& actions);

    PreferencesStore& prefs_;
    const Clock& clock_;
    const Log& log_;
    const Localisation& localisation_;
    Random& random_;
    const DVR& dvr_;
    GameManager& gameManager_;
    StatsManager& stats_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    MusicManager& music_;
    Animator& animator_;
    Tweener& tweener_;
    GameEconomy& economy_;
    LeaderboardManager& leaderboards_;
    DialogManager& dialogs_;
    ScreenLinks& screens_;
    RatingPrompt& rating_;
    Onboarding& onboarding_;
};

}  // namespace sapper
