// The game-flow controller: game types and difficulty presets, the custom board and its sliders,
// the daily and event board sizes, building and entering a game, the game clock and top bar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/game_screen.h"
#include "board/zoom.h"
#include "flow/home_board.h"
#include "flow/lose_dialog.h"
#include "flow/win_dialog.h"
#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class Animator;
class DVR;
class GameEconomy;
class GameManager;
class LeaderboardManager;
class Input;
class Layout;
class Localisation;
class Log;
class NewPlayerGames;
class PreferencesStore;
struct ProgressRecord;
struct RecordKeys;
class Random;
class Scheduler;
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
    Animator& animator;
    Tweener& tweener;
    const Input& input;
    const Layout& layout;
    ui::ElementRegistry& elements;
    Scheduler& scheduler;
};

class GameUI : public GameScreen {
  public:
    // A slider of the custom-board panel. Its element carries the value in `fill` and the range
    // in `size` (x the minimum, y the maximum); values are whole numbers, never above the maximum.
    struct Slider {
        Slider(ui::ElementRegistry& registry, std::string path, float minValue, float maxValue,
               float value);
        void SetRange(float minValue, float maxValue);
        // Clamped into the range and truncated to a whole number.
        void SetValue(float v);

        float minValue;
        float maxValue;
        float value;
        ui::Element element;
    };

    // One difficulty of the new-game dialog: whether it is chosen, its caption and its board.
    struct NewGameChoice {
        NewGameChoice(ui::ElementRegistry& registry, std::string_view difficulty, bool chosen);

        ui::Element mark;     // "newgame/selector/<difficulty>", active while chosen
        ui::Element caption;  // "newgame/selector/<difficulty>/caption"
        ui::Element size;     // "newgame/selector/<difficulty>/size": "30 x 16 · 99"
    };

    // One row of a daily or event board-size table: each size is base plus 0 to extra.
    struct BoardParams {
        int heightBase, heightExtra, widthBase, widthExtra, minesBase, minesExtra;
    };
    using BoardParamsTable = std::array<BoardParams, 14>;
    static const BoardParamsTable kTweakedBoardParams;
    static const BoardParamsTable kClassicBoardParams;

    static constexpr std::array<const char*, 6> kStandardDifficulties = {
        "newBeginner", "easy", "medium", "hard", "expert", "custom"};
    // Clock label font sizes below and from one hour.
    static constexpr float kClockFontSize = 27.0f;
    static constexpr float kClockHoursFontSize = 18.0f;

    // The creation-time steps: slider ranges, the shared flags, the counters, the table variant
    // and the older type form. Registers the actions "GameUI.<Operation>".
    GameUI(const GameUIRefs& refs, Actions& actions);

    // The start-phase steps: difficulty, opening transition, custom settings, the home board.
    void Start();
    // Per frame: the clock and the zoom animations.
    void Update(double dt);

    // The label key of a difficulty ("COMMON_EASY"); empty for a word that has none.
    static std::string_view DifficultyKey(std::string_view difficulty);
    // A board's size as the new-game dialog shows it: width x height · mines.
    static std::string BoardSizeText(int width, int height, int mines);

    // Game modes and presets.
    void NewBeginnerGame();
    void EasyGame();
    void MediumGame();
    void HardGame();
    void ExpertGame();
    void BeginnerGame();
    void DebugGame();
    void CustomGame();
    void NewStandardGame(std::string_view difficulty);
    void SetUpHomeStandardGame(std::string_view difficulty);
    void WidthSlider(float v);
    void HeightSlider(float v);
    void MinesSlider(float v);
    void CheckMinesValue();
    void SaveCustomSliders();
    void LoadCustomSettings();
    void DailyEventParams();
    void GameTypeFix();
    // The date-seeded daily size for currentDailyDate, then a reseed from the tick count.
    void DailyBoardSize();
    // The size of an event level (1-based) from its band, drawn from the running generator.
    void EventBoardSize(int level);
    // The digits of day, month and year read as one integer: 5 March 2023 gives 532023.
    static std::int32_t DailySeed(const DateTime& date);

    // Building and entering a game.
    void Restart();
    void SmileyRestart();
    void NewDailyGame();
    void NewEventGame(int level);
    void TapToStart();
    void SecondChanceReward();
    bool IsInGame() const;

    // Saving and continuing (flow/game_ui_records.cpp). A saved game that does not read back
    // whole is deleted with a log line and a fresh game of its type is built instead.
    void SaveStandardProgress();
    void SaveDailyProgress();
    void SaveEventProgress();
    std::string GetStringFromCurrentBoard() const;
    // The saved standard game into the home board's window, or a fresh board without one.
    void ContinueStandardGame();
    void ReloadStandardFromHome(std::string_view boardKey);
    // The application quits: a game screen that shows is saved.
    void OnApplicationQuit();

    // Game lifecycle (flow/game_ui_lifecycle.cpp): restoring daily and event games, the end of a
    // game, settling a loss once, the counters, the home board and the lose dialog's buttons.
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
    void UpdateGamesPlayed();
    void UpdateTotalPlayTime();
    void SetUpHomeBoard();
    void SetUpHomePanel();
    void GoDialogToHome();
    // The game screen's back button: saved, then home.
    void GoGameToMenu();
    void GoDialogToGame();
    // The lose dialog's buttons; each does nothing unless the dialog takes touches.
    void ReviveWithCoins();
    void LoseNewGameButton();
    void LoseHomeButton();
    void GoLoseToViewBoard();
    void GoViewBoardToContinue();
    // The application loses (false) or regains (true) focus: the clock pauses or resumes.
    void OnApplicationFocus(bool focus);

    // Win processing (flow/game_ui_results.cpp).
    void GameWon();
    void CheckDesignedBeginnerGameWon();
    // Every other day of currentDailyDate's month is won; today is not looked at.
    bool CheckDailyMonthComplete();
    void CheckAverageTimeBeaten(std::string_view difficulty);
    void SubmitTimeToLeaderboard(std::string_view type, std::string_view difficulty,
                                 std::int64_t time);
    void UpdateWinStandardSummary();
    // `difficulty` is the label key.
    void UpdateDifficultyAndBestTime(std::string_view difficulty, std::int32_t bestTime);
    void WinStandard();
    // A rewarded video for the multiplied reward can be offered; the offer is reported.
    bool SetUpCoinMultiplier();
    void WinJingle();
    void EndOfWinAnimation();
    void ShowWinGameDialog();
    // The standard win dialog's buttons; each does nothing unless the dialog takes touches.
    void WinNewGame();
    void WinHome();

    // The new-game dialog.
    void NewGame();
    void NewGameSelector(std::string_view difficulty);
    void PlayNewGameButton();
    void NewGameCancelButton();

    // Clock.
    void updateStartTime() override;
    void UpdateTime();
    // Formats, each of a duration in milliseconds.
    static std::string GetMinSecString(std::int32_t ms);
    static std::string GetHourMinSecString(std::int32_t ms);
    static std::string AutoTimeFormat(std::int32_t ms);
    // The statistics screen's form, shared with the statistics component.
    static std::string PresentTime(std::int32_t ms);
    // Total minutes x 100 + seconds: 59 min 59 s gives 5959, 1 h 2 min 3 s gives 6203.
    static std::int64_t LeaderboardFormat(std::int32_t ms);

    // The new-game dialog's captions and the presets' sizes; the custom size follows the sliders.
    void ShowNewGameChoices();

    // Top bar.
    void Smiley(std::string_view state);
    void FlagToggle();
    void FlagModeOn();
    void FlagModeOff();
    void SetTopBarDetails();
    void EnableButtons();
    void DisableButtons();

    // Zoom animations of the board's scale, within zoomOutMin .. zoomOutMax.
    void StartZoomOut();
    void StartZoomIn();
    void ZoomOutAnim();
    void ZoomInAnim();

    // What the board asks of the game screen.
    void GameOver(bool isWon) override;
    void SaveGame() override;
    void BubbleFade() override;
    void CheckZoom(bool restored) override;
    void LowerInputShield() override;
    void ShakeBoard() override;

    // Custom board.
    int CustomBoardWidth = 9;
    int CustomBoardHeight = 9;
    int CustomBoardMines = 9;
    Slider slider_width;
    Slider slider_height;
    Slider slider_mines;
    ui::Element widthLabel;   // "newgame/label/width"
    ui::Element heightLabel;  // "newgame/label/height"
    ui::Element minesLabel;   // "newgame/label/mines"
    const BoardParamsTable* dailyBoardParams = &kTweakedBoardParams;

    // Game lifecycle.
    int gameWonLost = 0;  // 0 playing, 1 won, 2 lost
    bool viewedBoard = false;
    bool NewBestTime = false;
    std::int32_t gamesPlayed = 0;
    std::int32_t totalPlayTime = 0;  // seconds
    DateTime currentDailyDate;
    int currentEventLevel = 1;  // 1-based

    // Clock: monotonic Clock::RealTime() seconds, so a device clock set back or forward never
    // moves the game clock.
    double timeStart = 0.0;
    double timeNow = 0.0;

    // The zoom animations of the board's scroll area.
    double zoomStartTime = 0.0;
    double zoomDuration = 0.5;
    bool zoomAnim = false;
    bool zoomInAnim = false;

    std::string newGameDifficulty = "newBeginner";

    ui::Element clock;            // "game/topbar/clock"
    ui::Element smiley;           // "game/topbar/smiley", sprite "smiley_<state>"
    ui::Element flagOn;           // "game/topbar/flagOn"
    ui::Element flagOff;          // "game/topbar/flagOff"
    ui::Element timeStandard;     // "game/topbar/timeStandard"
    ui::Element timeDaily;        // "game/topbar/timeDaily"
    ui::Element timeEvent;        // "game/topbar/timeEvent"
    ui::Element dailyBackground;  // "game/topbar/dailyBackground"
    ui::Element backButton;       // "game/button/back"
    ui::Element infoButton;       // "game/button/info"
    ui::Element shopButton;       // "game/button/shop"
    ui::Element newGameButton;    // "game/button/newGame"
    ui::Element hintButton;       // "game/button/hint"
    ui::Element bullseyeButton;   // "game/button/bullseye"
    ui::Element skipButton;       // "game/button/skip"
    ui::Element clickShield;      // "game/clickShield", active while input is shielded
    ui::Element homePanel;        // "home/panel", the home screen's parent panel
    ui::Element gamePanel;        // "game/panel", the game's bars, hidden under home
    ui::Element newGameDialog;    // "newgame/dialog"
    // In kStandardDifficulties' order.
    std::array<NewGameChoice, 6> newGameChoices;

    Board board;
    Zoom zoom;
    HomeBoard homeBoard;
    LoseDialog loseDialog;
    WinDialog winDialog;
    // Set by the scene: the economy pays wins and the coin-paid revive; the leaderboards take
    // standard times; whether a rewarded video is ready to be offered.
    GameEconomy* economy = nullptr;
    LeaderboardManager* leaderboards = nullptr;
    std::function<bool()> rewardedVideoReady;
    ui::Element eventGameBG;  // "game/eventBackground"
    // The localisation key of the running event's name, also its name in analytics; set by the
    // events page.
    std::string EventString;

  private:
    struct Preset {
        const char* difficulty;
        int width, height, mines;
        int statsPage;  // -1: none
    };
    static const std::array<Preset, 7> kPresets;
    static const Preset* FindPreset(std::string_view difficulty);

    void ApplyPreset(std::string_view difficulty);
    void ShowCustomSize();
    bool ApplyStandard(std::string_view difficulty);
    void WriteBoardSize();
    void DrawSize(const BoardParams& row);
    // The started or continued event: the custom size for "custom", else the difficulty.
    void StandardGameEvent(bool continued);
    void BuildStandard(std::string_view difficulty);
    // Restores the saved standard game's values at the home board's tap; false without one.
    bool RestoreStandardRecord();
    ProgressRecord CurrentRecord(int completion) const;
    // The daily or event save: the record with its completion, the board unless lost.
    void SaveCompletionProgress(const RecordKeys& keys);
    // The steps every continued game shares: type, size, clock and first-tap state.
    void RestoreRecord(const ProgressRecord& record);
    // The record under keys of this type for a continue; nothing without a readable one.
    std::optional<ProgressRecord> SavedRecord(const RecordKeys& keys, std::string_view gameType);
    // Restart's settings snapshot for analytics.
    void SendSettings();
    // What a settled loss records, by type; nothing for events.
    void RecordLoss();
    // The designed layout (1-3) a new player's standard game is on; 0 for any other game.
    int DesignedBeginnerLayout() const;
    void ShowClock();
    void ZoomStep(float target);
    void RegisterActions(Actions& actions);
    void RegisterResultActions(Actions& actions);
    void DefineTransitions();
    std::array<ui::Element*, 10> GameButtons();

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
    Animator& animator_;
    Tweener& tweener_;
};

}  // namespace sapper
