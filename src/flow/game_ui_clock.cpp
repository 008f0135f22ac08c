// The game clock shown on the top bar, and the top bar's operations over its component.
#include "board/game_manager.h"
#include "flow/game_ui.h"

namespace sapper {

// Moves the play time and redraws it, in that order, only in a running game past its first click,
// with no pause, settings or other active flag set. The zoom animation advances regardless.
void GameUI::Update() {
    const GameManager& gm = gameManager_;
    if (!gm.IsPause && !gm.IsFirstClick && !gm.IsGameOver && !gm.rvActive && !gm.intActive &&
        !gm.settingsActive && IsInGame()) {
        UpdateTime();
        ShowClock();
    }
    zoomAnimation.Update();
}

void GameUI::ShowClock() {
    topBar.ShowClock(playTime);
}

void GameUI::Smiley(std::string_view state) {
    topBar.Smiley(state);
}

// FlagModeOff leaves the board's dots alone, so the toggle removes them itself; other callers of
// FlagModeOff, such as Reload, do not.
void GameUI::FlagToggle() {
    if (gameManager_.IsFlagMode) {
        FlagModeOff();
        board.DestroyDots();
    } else {
        FlagModeOn();
    }
}

void GameUI::FlagModeOn() {
    topBar.ShowFlagMode(true);
    board.ShowDots();
    gameManager_.IsFlagMode = true;
}

void GameUI::FlagModeOff() {
    topBar.ShowFlagMode(false);
    gameManager_.IsFlagMode = false;
}

void GameUI::SetTopBarDetails() {
    topBar.ShowTimePanel(mode().Kind());
}

void GameUI::EnableButtons() {
    topBar.EnableButtons();
}

void GameUI::DisableButtons() {
    topBar.DisableButtons();
}

}  // namespace sapper
