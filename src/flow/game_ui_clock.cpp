// The game clock, the top bar (smiley, flag mode, time panels, game buttons) and
// the board's zoom animations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "presentation/sound_manager.h"
#include "stats/duration_format.h"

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

void GameUI::updateStartTime() {
    timeStart = clock_.RealTime();
}

void GameUI::UpdateTime() {
    timeNow = clock_.RealTime();
    const double elapsedMs = std::trunc((timeNow - timeStart) * 1000.0);
    const double limit = std::numeric_limits<std::int32_t>::max();
    playTime = static_cast<std::int32_t>(std::clamp(elapsedMs, 0.0, limit)) - pauseTime;
}

void GameUI::ShowClock() {
    const bool hours = playTime >= kMsPerHour;
    clock.SetText(hours ? GetHourMinSecString(playTime) : GetMinSecString(playTime));
    clock.SetFontSize(hours ? kClockHoursFontSize : kClockFontSize);
}

void GameUI::Smiley(std::string_view state) {
    for (const char* known : {"happy", "sad", "cool", "worried"}) {
        if (state == known) smiley.SetSprite(std::string("smiley_") + known);
    }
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
    flagOn.SetActive(true);
    flagOff.SetActive(false);
    board.ShowDots();
    gameManager_.IsFlagMode = true;
}

void GameUI::FlagModeOff() {
    flagOff.SetActive(true);
    flagOn.SetActive(false);
    gameManager_.IsFlagMode = false;
}

void GameUI::SetTopBarDetails() {
    const GameKind kind = mode().Kind();
    timeStandard.SetActive(kind == GameKind::standard);
    timeDaily.SetActive(kind == GameKind::daily);
    timeEvent.SetActive(kind == GameKind::event);
    dailyBackground.SetActive(kind == GameKind::daily);
}

std::array<ui::Element*, 10> GameUI::GameButtons() {
    return {&backButton, &smiley,  &infoButton, &shopButton,     &newGameButton,
            &flagOn,     &flagOff, &hintButton, &bullseyeButton, &skipButton};
}

void GameUI::EnableButtons() {
    for (ui::Element* button : GameButtons()) button->SetInteractable(true);
}

void GameUI::DisableButtons() {
    for (ui::Element* button : GameButtons()) button->SetInteractable(false);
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
    ZoomStep(zoomOutMin);
    if (zoomScale == zoomOutMin) zoomAnim = false;
}

void GameUI::ZoomInAnim() {
    ZoomStep(zoomOutMax);
    if (zoomScale == zoomOutMax) zoomInAnim = false;
}

void GameUI::ZoomStep(float target) {
    const double t = std::clamp((clock_.RealTime() - zoomStartTime) / zoomDuration, 0.0, 1.0);
    const double s = 3 * t * t - 2 * t * t * t;
    zoomScale = static_cast<float>((1 - s) * zoomScale + s * target);
    if (std::abs(zoomScale - target) < 1e-4f) zoomScale = target;
    boardZoom.SetScale(zoomScale);
}

}  // namespace sapper
