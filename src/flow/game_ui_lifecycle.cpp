// The life of a game past its start: continuing saved games, the end of a game, the lose dialog
// and its second chance, settling a loss exactly once, the home board and the ways back home.
#include <algorithm>

#include "board/board_record.h"
#include "board/game_manager.h"
#include "board/progress_record.h"
#include "economy/game_economy.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/play_modes.h"
#include "flow/screen_links.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "stats/stats_manager.h"

namespace sapper {

// Carries a game from its saved record back to play, through its loss, and home again. Continuing
// reads a record, restores the session from it and reloads the board, or builds a new game when
// nothing usable is stored. A loss stays open, with session.gameWonLost at 2, until a second
// chance resets it to 0 or one of the closing paths records it. session.viewedBoard marks a loss
// already recorded by viewing the board. What differs between game types goes through Play(), and
// leaving a game saves it before the screen changes.
void GameUI::SaveGame() {
    Play().Save(*this);
}

void GameUI::OnApplicationQuit() {
    if (IsInGame()) SaveGame();
}

void GameUI::ContinueStandardGame() {
    auto record = session.savedGames.Read(StandardRecordKeys(), "standard");
    if (!record) {
        SetUpHomeStandardGame(gameDifficulty);
        return;
    }
    board.foundHintRow = board.foundHintCol = -1;
    // The difficulty is taken from the record before the board text is tried, so if that text is
    // malformed the fresh game built instead still has the saved game's difficulty, not the one
    // chosen before.
    gameDifficulty = record->gameDifficulty;
    session.RestoreRecord(*record);
    prefs_.SetString("gameDifficulty", gameDifficulty);
    ReloadStandardFromHome(StandardRecordKeys().board);
}

void GameUI::ReloadStandardFromHome(std::string_view boardKey) {
    // The text is read against the board's current width and height, so the saved size must
    // already be in place. Reading it before anything on screen is touched lets a malformed string
    // be discarded without a half-restored game.
    auto codes = ReadBoardString(prefs_.GetString(boardKey), board.boardWidth, board.boardHeight);
    if (!codes) {
        session.savedGames.Discard(StandardRecordKeys(), "malformed board string",
                                   prefs_.GetString(boardKey));
        SetUpHomeStandardGame(gameDifficulty);
        return;
    }
    FlagModeOff();
    EnableButtons();
    Smiley("happy");
    gameManager_.Pause(*this);
    gameManager_.Resume(*this);
    topBar.ResetClock();
    displayCount = board.mineCount;
    gameManager_.IsGameOver = false;
    stats_.LoadStats();
    LoadCustomSettings();
    board.Reload(*codes);
    ShowMineCount();
}

void GameUI::ContinueDailyGameFromHomePanel() {
    // The calendar's month becomes today's, where the day is played or, already won, shown.
    screens_.InitCalendarToday();
    ContinueDailyGame(clock_.Now());
}

void GameUI::ContinueDailyGame(const DateTime& date) {
    board.foundHintRow = board.foundHintCol = -1;
    // Set before the record is looked up, because NewDailyGame takes no date and the analytics
    // call in ReloadDailyGame reads it from the session.
    session.currentDailyDate = date;
    const RecordKeys keys = DailyRecordKeys(date.year, date.month, date.day);
    const auto record = session.savedGames.Read(keys, "daily");
    if (!record) {
        NewDailyGame();
        return;
    }
    gameManager_.LastClickRow = record->lastClickRow;
    gameManager_.LastClickCol = record->lastClickCol;
    // A won day is only looked at in the calendar, never played again.
    if (record->completion >= 100) {
        screens_.InitCalendarToday();
        return;
    }
    ReloadDailyGame(*record, keys.board);
}

void GameUI::ReloadDailyGame(const ProgressRecord& record, std::string_view boardKey) {
    session.RestoreRecord(record);
    Reload(boardKey);
    analytics_.DailyGameContinued(session.currentDailyDate.year, session.currentDailyDate.month,
                                  session.currentDailyDate.day);
    navigator.Go("trans_basicfade_game");
}

void GameUI::ContinueEventGame(int level) {
    const RecordKeys keys = EventRecordKeys(level);
    const auto record = session.savedGames.Read(keys, "event");
    if (!record) {
        NewEventGame(level);
        return;
    }
    gameManager_.LastClickRow = record->lastClickRow;
    gameManager_.LastClickCol = record->lastClickCol;
    // A completed level returns before currentEventLevel is changed, so choosing it leaves the
    // session on the level it had.
    if (record->completion >= 100) return;
    session.currentEventLevel = level;
    ReloadEventGame(*record, keys.board);
}

void GameUI::ReloadEventGame(const ProgressRecord& record, std::string_view boardKey) {
    session.RestoreRecord(record);
    Reload(boardKey);
    analytics_.EventGameContinued(session.EventString, session.currentEventLevel);
    eventGameBG.SetActive(true);
    navigator.Go("trans_basicfade_game");
}

// Shared by daily and event games; the caller restores the record first, since the board text is
// read with the restored size. Unlike ReloadStandardFromHome, a text that does not read back is
// logged and replaced by a restart of the board at that size, and the game still opens.
void GameUI::Reload(std::string_view boardKey) {
    dialogs_.Hide();
    SetTopBarDetails();
    clickShield.SetActive(true);
    FlagModeOff();
    EnableButtons();
    Smiley("happy");
    displayCount = board.mineCount;
    gameManager_.IsGameOver = false;
    // The restored clock goes on from its saved time: a pause left over from the previous game
    // (a loss pauses it) must neither hold it nor be taken off it.
    gameManager_.IsPause = false;
    pauseTime = 0;
    stats_.LoadStats();
    LoadCustomSettings();
    const std::string text = prefs_.GetString(boardKey);
    if (const auto codes = ReadBoardString(text, board.boardWidth, board.boardHeight)) {
        board.Reload(*codes);
    } else {
        log_.Warn("saved board \"" + std::string(boardKey) + "\" does not read back: \"" + text +
                  "\"; a fresh board of its size instead");
        board.Restart();
    }
    ShowMineCount();
    CheckTooManyFlagsOnRestartContinue();
}

void GameUI::SendSettings() {
    analytics_.SettingsTheme(prefs_.GetString("SelectedTheme"));
    analytics_.SettingsLanguage(prefs_.GetString("Language"));
    // The stored flags have opposite senses: questionmark and sound are reported as true at 0,
    // batterySaver at 1.
    analytics_.SettingsQuestionMark(prefs_.GetInt("questionmark") == 0);
    analytics_.SettingsSound(prefs_.GetInt("sound") == 0);
    analytics_.SettingsBatterySaver(prefs_.GetInt("batterySaver") == 1);
}

void GameUI::GameOver(bool isWon) {
    gameManager_.IsGameOver = true;
    board.autoInProgress = false;
    music_.Focus(false);
    // Each milestone is reported only when the count equals it exactly: a game ending at 10
    // reports, one ending at 11 does not.
    switch (session.gamesPlayed) {
        case 5:
            analytics_.GamesPlayed5();
            break;
        case 10:
            analytics_.GamesPlayed10();
            break;
        case 20:
            analytics_.GamesPlayed20();
            break;
        case 30:
            analytics_.GamesPlayed30();
            break;
        default:
            break;
    }
    if (isWon) {
        // The result is stored before GameWon or GameLost runs: 1 is a win, 2 an open loss and 0
        // no result. The second chance depends on the 2.
        session.gameWonLost = 1;
        GameWon();
    } else {
        sound_.BombSFX();
        session.gameWonLost = 2;
        GameLost();
    }
}

void GameUI::GameLost() {
    // The loss pause is taken although the game is over, so that a second chance continues the
    // clock from the moment of the loss.
    if (!gameManager_.IsPause) {
        // The time is taken only if no pause is running; overwriting timeOnPause during one would
        // lose the moment that pause began.
        gameManager_.IsPause = true;
        timeOnPause = clock_.RealTime();
    }
    Smiley("sad");
    dialogs_.Lose(mode().Kind());
}

void GameUI::SecondChanceReward() {
    // Only a loss that is still open can be taken back; a viewed board shows every mine.
    if (session.gameWonLost != 2 || session.viewedBoard) return;
    board.ReinstateTile(EndTileRow, EndTileCol);
    Smiley("happy");
    session.gameWonLost = 0;
    gameManager_.IsGameOver = false;
    gameManager_.Resume(*this);
    // Back in the game, the window's exit gives the music its in-game layer.
    dialogs_.Hide();
}

void GameUI::SecondChanceVideo(bool playing) {
    // Both steps need an open loss. Once SecondChanceReward has set the result to 0, a later call
    // passes false to ShowFakeTime whatever playing says, and leaves the dialog's button alone.
    if (session.gameWonLost == 2) dialogs_.DisableSecondChance();
    topBar.ShowFakeTime(playing && session.gameWonLost == 2, dialogs_.fakeTime.text());
}

void GameUI::CheckDesignedBeginnerGameLost() {
    // A layout of 0 means the board is not a designed one, and nothing is reported.
    if (const int layout = board.DesignedLayout()) analytics_.DesignedBeginnerGameLost(layout);
}

void GameUI::RecordLoss() {
    CheckDesignedBeginnerGameLost();
    Play().RecordLoss(*this);
}

void GameUI::EndGame() {
    // After EndGameClose the loss is already recorded and the game marked over, so only the play
    // counters are updated here. Without this test, viewing the board and then ending the game
    // would count the loss twice.
    if (!session.viewedBoard) {
        RecordLoss();
        gameManager_.IsGameOver = true;
    }
    UpdateGamesPlayed();
    UpdateTotalPlayTime();
}

void GameUI::EndLoseEvent() {
    if (!session.viewedBoard) RecordLoss();
    UpdateGamesPlayed();
    UpdateTotalPlayTime();
}

void GameUI::EndGameClose() {
    // Setting viewedBoard at the end of this block makes a second call skip straight to the
    // buttons, and also closes the second chance, which refuses a viewed board.
    if (!session.viewedBoard) {
        RecordLoss();
        board.UncoverMines();
        board.RedTile(EndTileRow, EndTileCol);
        gameManager_.IsGameOver = true;
        session.viewedBoard = true;
    }
    DisableButtons();
}

void GameUI::OnApplicationFocus(bool focus) {
    focus ? gameManager_.Resume(*this) : gameManager_.Pause(*this);
}

void GameUI::SetUpHomeBoard() {
    // Restores the saved standard game, or builds a fresh board of the difficulty when there is
    // none or it does not read back (and is deleted).
    ContinueStandardGame();
    const RecordKeys keys = StandardRecordKeys();
    // Looked up again after ContinueStandardGame, which may have discarded the record. The home
    // board therefore offers to continue only what is stored now and still parses; a missing key
    // gives the start view.
    const auto record = prefs_.HasKey(keys.progress)
                            ? ReadProgressRecord(prefs_.GetString(keys.progress))
                            : std::nullopt;
    record ? homeBoard.ShowContinue(*record) : homeBoard.ShowStart();
    homeRow.SetUpPanels();
    homeRow.SetGamePanelMiddleScale(zoom.View());
    // The home tab is built: today's daily tile with it.
    SetupDailyButtonMainMenu();
}

void GameUI::SetupDailyButtonMainMenu() {
    screens_.SetupDailyButtonMainMenu();
}

void GameUI::SetUpHomePanel() {
    gameType = "standard";
    SetTopBarDetails();
    homePanel.SetActive(true);
    gamePanel.SetActive(false);
    homeBoard.gamePanelHomeWindow.SetActive(true);
    eventGameBG.SetActive(false);
    topBar.dailyBackground.SetActive(false);
    SetUpHomeBoard();
    UpdateEventScrollPos();
    tabs.RefreshBadges();
}

// Maps the current level's index to a list position from 0 to 1. Index 0 or an empty list gives 0,
// indexes up to 44 give their share of the list, and higher ones go to the end. Index 9 of 50
// levels gives 10 / 50 = 0.2.
void GameUI::UpdateEventScrollPos() {
    const int index = screens_.CurrentEventLevelIndex();
    const int levels = screens_.EventLevelCount();
    float position = 1.0f;
    if (index == 0 || levels <= 0) {
        position = 0.0f;
    } else if (index <= 44) {
        position = std::min(1.0f, static_cast<float>(index + 1) / static_cast<float>(levels));
    }
    screens_.ScrollEventsList(position);
}

void GameUI::CheckDailyBonuShow() {
    if (!prefs_.HasKey("dayCompleted")) screens_.StartDailyBonus();
}

void GameUI::CheckShowRewatchTutorial() {
    // Offered when the losing streak is exactly 3 with no new-beginner game won, and
    // rewatchedTutorial then keeps it from being offered again.
    if (rewatchedTutorial || stats_.newBeginnerCurrentLoseStreak != 3 ||
        stats_.newBeginnerGamesWon != 0) {
        return;
    }
    rewatchedTutorial = true;
    rewatchTutorial.SetAlpha(1.0f);
    rewatchTutorial.SetInteractable(true);
    rewatchTutorial.SetActive(true);
}

void GameUI::GoGameToMenu() {
    if (!IsInGame()) return;
    music_.Focus(false);
    // Saved before Play().Leave, while the board and session still hold the game being left.
    SaveGame();
    if (board.boosterFaces.helpBubble.active()) BubbleFade();
    Play().Leave(*this);
    CheckDailyBonuShow();
}

void GameUI::GoDialogToHome() {
    // The save must come before SetUpHomePanel, which sets gameType to standard and loads the
    // standard game over the current one.
    SaveGame();
    tabs.ShowPage(HomePage::home);
    SetUpHomePanel();
    screens_.InitEventsList();
    screens_.InitCalendarToday();
    navigator.Go("trans_dialog_home");
    dialogs_.Hide();
}

void GameUI::GoDialogToGame() {
    SaveGame();
    dialogs_.Hide();
}

bool GameUI::SecondChanceOffered() const {
    return dialogs_.OffersRevive();
}

// Each of the three lose buttons asks this first, so a press while the dialog's group does not
// accept input neither settles the loss nor changes the screen.
bool GameUI::LoseDialogAccepts() const {
    return dialogs_.Accepts(dialogs_.LoseGroup(mode().Kind()));
}

void GameUI::LoseNewGameButton() {
    if (!LoseDialogAccepts()) return;
    // The loss is settled while the lost game is still loaded; Restart then replaces it, and the
    // save in GoDialogToGame comes last, so it sees the new game.
    Play().SettleLoss(*this);
    Restart();
    GoDialogToGame();
}

void GameUI::LoseHomeButton() {
    if (!LoseDialogAccepts()) return;
    Play().SettleLoss(*this);
    GoDialogToHome();
}

void GameUI::GoLoseToViewBoard() {
    if (!LoseDialogAccepts()) return;
    // The loss is recorded here, on opening the board, not on coming back. GoViewBoardToContinue
    // only returns to the dialog.
    EndGameClose();
    dialogs_.ViewBoard();
    navigator.Go("trans_dialog_viewboard");
}

void GameUI::GoViewBoardToContinue() {
    if (!dialogs_.IsViewingBoard()) return;
    dialogs_.BackFromBoard();
    navigator.Go("trans_viewboard_dialog");
}

}  // namespace sapper
