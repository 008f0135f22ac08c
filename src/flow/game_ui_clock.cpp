// The game clock, the top bar's operations over its component, and the board's zoom animations.
#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "presentation/sound_manager.h"

namespace sapper {

void GameUI::Update(double dt) {
    const GameManager& gm = gameManager_;
    if (!gm.IsPause && !gm.IsFirstClick && !gm.IsGameOver && !gm.rvActive && !gm.intActive &&
        !gm.settingsActive && IsInGame()) {
        UpdateTime();
        ShowClock();
    }
    if (zoomAnim) ZoomOutAnim();
    if (zoomInAnim) ZoomInAnim();
    winDialog.Update(dt);
}

void GameUI::ShowClock() {
    topBar.ShowClock(playTime);
}

void GameUI::Smiley(std::string_view state) {
    topBar.Smiley(state);
}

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

void GameUI::StartZoomOut() {
    zoomStartTime = clock_.RealTime();
    zoomAnim = true;
    zoomInAnim = false;
    sound_.ZoomOut();
}

void GameUI::StartZoomIn() {
    zoomStartTime = clock_.RealTime();
    zoomInAnim = true;
    zoomAnim = false;
    sound_.ZoomIn();
}

void GameUI::ZoomOutAnim() {
    ZoomStep(zoom.zoomOutMin);
    if (zoom.zoomScale == zoom.zoomOutMin) zoomAnim = false;
}

void GameUI::ZoomInAnim() {
    ZoomStep(zoom.zoomOutMax);
    if (zoom.zoomScale == zoom.zoomOutMax) zoomInAnim = false;
}

void GameUI::ZoomStep(float target) {
    const double t = std::clamp((clock_.RealTime() - zoomStartTime) / zoomDuration, 0.0, 1.0);
    const double s = 3 * t * t - 2 * t * t * t;
    float& scale = zoom.zoomScale;
    scale = static_cast<float>((1 - s) * scale + s * target);
    if (std::abs(scale - target) < 1e-4f) scale = target;
    zoom.Apply();
}

}  // namespace sapper
