// The game-flow controller's life: creation and start, building a fresh board for each game type,
// entering the home board's game, the end of a game, the new-game dialog and the actions.
#include "flow/game_ui.h"

#include <algorithm>
#include <limits>

#include "board/difficulties.h"
#include "board/game_manager.h"
#include "flow/dialog_manager.h"
#include "flow/play_modes.h"
#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/tweener.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "stats/stats_manager.h"

namespace sapper {

// Members are built in the order the class declares them, and several depend on that: session and
// zoom take board, zoomAnimation takes zoom, and tabs takes homeRow. The board is handed *this
// while the rest of the controller is still unbuilt; only the GameScreen base and the members
// declared before it exist by then. Moving a declaration in the header can therefore hand a
// component an object that is not constructed yet.
GameUI::GameUI(const GameUIRefs& refs, Actions& actions)
    : GameScreen(refs.elements),
      newGame(refs.elements, refs.prefs, refs.localisation),
      topBar(refs.elements),
      clickShield(refs.elements, "game/clickShield", {.active = false}),
      homePanel(refs.elements, "home/panel"),
      gamePanel(refs.elements, "game/panel", {.active = false}),
      navigator(refs.animator, refs.elements, actions, refs.tweener, refs.log),
      board(*this, refs.gameManager, refs.newPlayerGames, refs.analytics, refs.sound, refs.random,
            refs.input, refs.elements, refs.boosters, actions),
      session({*this, board, refs.gameManager, refs.prefs, refs.clock, refs.log, refs.random,
               refs.dvr, refs.stats}),
      zoom(refs.elements, refs.layout, board),
      zoomAnimation(zoom, refs.clock, refs.sound),
      homeBoard(refs.elements, refs.localisation),
      winDialog(refs.elements),
      eventGameBG(refs.elements, "game/eventBackground", {.active = false}),
      events(refs.events),
      homeRow(refs.elements, refs.layout),
      tabs({refs.elements, actions, refs.tweener, refs.log, refs.layout, refs.prefs, refs.clock,
            refs.sound, refs.screens},
           homeRow),
      rewatchTutorial(refs.elements, "panel/rewatchTutorial", {.active = false}),
      prefs_(refs.prefs),
      clock_(refs.clock),
      log_(refs.log),
      localisation_(refs.localisation),
      random_(refs.random),
      dvr_(refs.dvr),
      gameManager_(refs.gameManager),
      stats_(refs.stats),
      analytics_(refs.analytics),
      sound_(refs.sound),
      music_(refs.music),
      animator_(refs.animator),
      tweener_(refs.tweener),
      economy_(refs.economy),
      leaderboards_(refs.leaderboards),
      dialogs_(refs.dialogs),
      screens_(refs.screens),
      rating_(refs.rating),
      onboarding_(refs.onboarding) {
    // The manager is passed in rather than created here, so its flags are set explicitly instead
    // of relying on what it held before.
    gameManager_.IsFlagMode = false;
    gameManager_.IsGameOver = false;
    gameManager_.IsFirstClick = true;
    RegisterActions(actions);
}

void GameUI::Start() {
    if (!prefs_.HasKey("gameDifficulty")) prefs_.SetString("gameDifficulty", "easy");
    gameDifficulty = prefs_.GetString("gameDifficulty");
    // A name no preset has would run a game that pays nothing and saves a record no reader takes.
    if (!FindDifficulty(gameDifficulty)) {
        // Logged before the name is replaced, so the message shows the value that was rejected.
        log_.Warn("stored gameDifficulty \"" + gameDifficulty +
                  "\" is no difficulty; easy is used");
        // Corrected both in memory and in the store, so the next start reads a valid name and does
        // not warn again.
        gameDifficulty = "easy";
        prefs_.SetString("gameDifficulty", gameDifficulty);
    }
    // Only the presence of the key counts, not its value.
    navigator.Go(prefs_.HasKey("completedTutorial") ? "trans_home" : "trans_home_tutorial");
    LoadCustomSettings();
    tabs.SetUp();
    SetUpHomeBoard();
    homeRow.SetInitialBoardScale();
}

// Looked up from mode() at each call and not cached, so it follows a change of type at once.
const PlayMode& GameUI::Play() const {
    return PlayMode::Of(mode());
}

// Being in a game is inferred from the home panel being hidden. A board built for the home window
// therefore counts as not in game, and both Restart and NewStandardGame rely on that.
bool GameUI::IsInGame() const {
    return !homePanel.active();
}

// Rebuilds the board from the size and type already set, so callers choose those first, as
// BuildStandard, NewDailyGame and NewEventGame do. It resets the result, flags, clock and zoom,
// but neither sends a game-started event nor navigates; that is left to the callers.
void GameUI::Restart() {
    SetTopBarDetails();
    // Input stays shielded until LowerInputShield, which the board reaches through the GameScreen
    // interface.
    clickShield.SetActive(true);
    SendSettings();
    session.viewedBoard = false;
    session.NewBestTime = false;
    session.gameWonLost = 0;
    FlagModeOff();
    EnableButtons();
    Smiley("happy");
    // The board builds no more mines than fit around a first tap; the counter must agree.
    displayCount = std::min(board.mineCount, board.MaxMines());
    // Has to follow the cap above: if 50 mines were asked for and MaxMines() gave 40, the counter
    // starts at 40.
    ShowMineCount();
    gameManager_.IsGameOver = false;
    // Any running pause is ended before pauseTime is zeroed, so time paused in the previous game
    // is not carried into this one.
    gameManager_.Resume(*this);
    pauseTime = 0;
    lastMoveTime = 0;
    playTime = 0;
    topBar.ResetClock();
    // TapToStart tests this flag: while it is set, there is no counted play time to resume.
    gameManager_.IsFirstClick = true;
    stats_.LoadStats();
    // CustomGame saves the sliders before it gets here, so a custom game reloads the values it was
    // just built with.
    LoadCustomSettings();
    board.Restart();
    CheckTooManyFlagsOnRestartContinue();
    onboarding_.BoardRestarted(session.gamesPlayed);
    // A restarted board begins at the zoomed-out limit, which gives StartZoomIn a fixed scale to
    // leave from. On the home page it simply stays there.
    zoom.zoomScale = zoom.zoomOutMax;
    zoom.Apply();
    // The board waiting on the home page comes in silently; entering it zooms in once.
    if (IsInGame()) StartZoomIn();
    // A dialog still over the board, or one on its way, leaves for the new game.
    dialogs_.Hide();
}

// The slider values are floats and the cast drops the fraction, so 9.7 becomes 9.
void GameUI::CustomGame() {
    session.ApplyCustom(static_cast<int>(newGame.slider_width.value),
                        static_cast<int>(newGame.slider_height.value),
                        static_cast<int>(newGame.slider_mines.value));
    SaveCustomSliders();
}

// "custom" is handled first because it has no preset: its size comes from the sliders, and it
// always reports success.
bool GameUI::ApplyStandard(std::string_view difficulty) {
    if (difficulty != "custom") return session.ApplyOfferedPreset(difficulty);
    CustomGame();
    return true;
}

// The order matters: size, then type, then Restart, which builds from both. Navigation is left out
// so that the home window and the new-game dialog can share these steps.
void GameUI::BuildStandard(std::string_view difficulty) {
    ApplyStandard(difficulty);
    session.SetType("standard");
    Restart();
}

void GameUI::NewStandardGame(std::string_view difficulty) {
    // Asked before the restart, which sends the dialog on its way out.
    const bool dialogOpen = dialogs_.IsOpen();
    BuildStandard(difficulty);
    // When a game already shows, Restart has started the zoom itself. From home it has not, so the
    // sound and the transition are supplied here, with the route depending on whether the dialog
    // was open.
    if (!IsInGame()) {
        sound_.ZoomIn();
        navigator.Go(dialogOpen ? "trans_dialog_home_game" : "trans_menu_game");
    }
}

// Stays on the home page: no transition is started, and Restart skips the zoom because IsInGame()
// is false.
void GameUI::SetUpHomeStandardGame(std::string_view difficulty) {
    BuildStandard(difficulty);
}

// A custom game is reported by its width, height and mines, since its difficulty name says nothing
// about the board.
void GameUI::StandardGameEvent(bool continued) {
    if (gameDifficulty == "custom") {
        const NewGameDialog& c = newGame;
        continued ? analytics_.CustomGameContinued(c.CustomBoardWidth, c.CustomBoardHeight,
                                                   c.CustomBoardMines)
                  : analytics_.CustomGameStarted(c.CustomBoardWidth, c.CustomBoardHeight,
                                                 c.CustomBoardMines);
    } else {
        continued ? analytics_.StandardGameContinued(gameDifficulty)
                  : analytics_.StandardGameStarted(gameDifficulty);
    }
}

// Restart leaves size and type alone, so the new board is of the same kind as the one it replaces.
void GameUI::SmileyRestart() {
    Restart();
    StandardGameEvent(false);
}

// session.currentDailyDate must already hold the wanted day. The size is seeded from that date, so
// playing a day again with the same size table gives the same size.
void GameUI::NewDailyGame() {
    DailyBoardSize();
    session.SetType("daily");
    Restart();
    const DateTime& date = session.currentDailyDate;
    analytics_.DailyGameStarted(date.year, date.month, date.day);
    navigator.Go("trans_basicfade_game");
}

// Levels count from 1. Unlike a daily board, the size is drawn from the running generator, so
// starting the same level twice can give two different sizes within its band.
void GameUI::NewEventGame(int level) {
    session.currentEventLevel = level;
    EventBoardSize(level);
    session.SetType("event");
    Restart();
    analytics_.EventGameStarted(session.EventString, level);
    eventGameBG.SetActive(true);
    navigator.Go("trans_basicfade_game");
}

// Enters the board that already waits in the home window, so nothing is rebuilt here.
void GameUI::TapToStart() {
    sound_.ZoomIn();
    music_.Focus(true);
    // One call does two jobs: it restores the saved difficulty and record, and its result decides
    // whether the game is reported as continued (true) or started (false).
    StandardGameEvent(session.RestoreStandardRecord());
    // Resumed before the clock is set back from the saved time: a pause taken on the home screen
    // must not be subtracted from time that was never counted.
    gameManager_.Resume(*this);
    // Only a game with its first tap behind it has time to carry on: one saved at 0:40 continues
    // from 0:40, with earlier pauses cleared because the saved time already leaves them out.
    if (!gameManager_.IsFirstClick) {
        session.ResumeClockFromPlayTime();
        pauseTime = 0;
    }
    navigator.Go("trans_menu_game");
}

void GameUI::BubbleFade() {
    board.boosters().screen.BubbleFade();
}

// The restored argument is ignored; the check is the same for a fresh and a restored board.
void GameUI::CheckZoom(bool) {
    zoom.CheckZoom();
}

void GameUI::LowerInputShield() {
    clickShield.SetActive(false);
}

void GameUI::ShakeBoard() {
    tweener_.Play(ShakeScale(zoom.scrollArea, 0.5,
                             {.strength = {0.05f, 0.05f}, .vibrations = 20, .randomness = 0.0f},
                             random_));
}

// The registered closures hold this, so the controller has to outlive any call made through
// actions. The lose buttons of the three game types share one method each, which works from the
// running game's type, so the type in the action name selects nothing.
void GameUI::RegisterActions(Actions& actions) {
    RegisterResultActions(actions);
    RegisterEventActions(actions);
    // The bare size presets are steps of the new-game operations, not actions: alone they would
    // resize the board model under a grid laid out for the old size.
    const std::pair<const char*, void (GameUI::*)()> plain[] = {
        {"Restart", &GameUI::Restart},
        {"SmileyRestart", &GameUI::SmileyRestart},
        {"NewDailyGame", &GameUI::NewDailyGame},
        {"TapToStart", &GameUI::TapToStart},
        {"FlagToggle", &GameUI::FlagToggle},
        {"FlagModeOn", &GameUI::FlagModeOn},
        {"FlagModeOff", &GameUI::FlagModeOff},
        {"SecondChanceReward", &GameUI::SecondChanceReward},
        {"ContinueDailyGameFromHomePanel", &GameUI::ContinueDailyGameFromHomePanel},
        {"GoGameToMenu", &GameUI::GoGameToMenu},
        {"LoseStandardNewGameButton", &GameUI::LoseNewGameButton},
        {"LoseDailyNewGameButton", &GameUI::LoseNewGameButton},
        {"LoseEventNewGameButton", &GameUI::LoseNewGameButton},
        {"LoseStandardHomeButton", &GameUI::LoseHomeButton},
        {"LoseDailyHomeButton", &GameUI::LoseHomeButton},
        {"LoseEventHomeButton", &GameUI::LoseHomeButton},
        {"GoLoseToViewBoard", &GameUI::GoLoseToViewBoard},
        {"GoViewBoardToContinue", &GameUI::GoViewBoardToContinue},
    };
    // The member pointer is copied into the closure, because the table is a local that is gone
    // once registration returns.
    for (const auto& [name, op] : plain) {
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
    const std::pair<const char*, void (GameUI::*)(std::string_view)> texts[] = {
        {"NewStandardGame", &GameUI::NewStandardGame},
        {"SetUpHomeStandardGame", &GameUI::SetUpHomeStandardGame},
        {"Smiley", &GameUI::Smiley},
    };
    // The action's text becomes the method's argument: "GameUI.Smiley" with the text "happy" calls
    // Smiley("happy").
    for (const auto& [name, op] : texts) {
        actions.Register(std::string("GameUI.") + name,
                         [this, op = op](const ActionArg& arg) { (this->*op)(arg.text); });
    }
    const std::pair<const char*, void (GameUI::*)(float)> numbers[] = {
        {"WidthSlider", &GameUI::WidthSlider},
        {"HeightSlider", &GameUI::HeightSlider},
        {"MinesSlider", &GameUI::MinesSlider},
    };
    // Converting a double outside float's range is undefined behaviour, so the clamp must come
    // before the cast: 1e300 arrives as the largest float, about 3.4e38.
    for (const auto& [name, op] : numbers) {
        actions.Register(std::string("GameUI.") + name, [this, op = op](const ActionArg& arg) {
            // Any number a script or a button sends, however large, fits a float first.
            constexpr double kMax = std::numeric_limits<float>::max();
            (this->*op)(static_cast<float>(std::clamp(arg.Number(), -kMax, kMax)));
        });
    }
    actions.Register("GameUI.NewEventGame",
                     [this](const ActionArg& arg) { NewEventGame(arg.Int()); });
    actions.Register("GameUI.ContinueEventGame",
                     [this](const ActionArg& arg) { ContinueEventGame(arg.Int()); });
    // The day as "YYYY-MM-DDTHH:MM:SS"; a text that is no date does nothing.
    actions.Register("GameUI.ContinueDailyGame", [this](const ActionArg& arg) {
        // Used only when ParseIso succeeds, so a partly read date never reaches ContinueDailyGame.
        DateTime date;
        if (ParseIso(arg.text, date)) ContinueDailyGame(date);
    });
}

}  // namespace sapper
