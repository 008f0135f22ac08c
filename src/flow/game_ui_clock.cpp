// The game clock and its formats, the top bar (smiley, flag mode, time panels, game buttons) and
// the board's zoom animations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "presentation/sound_manager.h"
#include "stats/duration_format.h"

namespace sapper {

namespace {

constexpr std::int32_t kMsPerHour = 3'600'000;
constexpr std::int32_t kMsPerMinute = 60'000;

struct TimeParts {
    int hours, minutes, seconds;
};

TimeParts Split(std::int32_t ms) {
    return {ms / kMsPerHour % 24, ms / kMsPerMinute - ms / kMsPerHour * 60,
            ms / 1000 - ms / kMsPerMinute * 60};
}

template <typename... Args>
std::string Format(const char* pattern, Args... args) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace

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

std::string GameUI::GetMinSecString(std::int32_t ms) {
    const TimeParts p = Split(ms);
    return Format("%02d:%02d", p.minutes, p.seconds);
}

std::string GameUI::GetHourMinSecString(std::int32_t ms) {
    const TimeParts p = Split(ms);
    return Format("%02d:%02d:%02d", p.hours, p.minutes, p.seconds);
}

std::string GameUI::AutoTimeFormat(std::int32_t ms) {
    return ms < kMsPerHour ? GetMinSecString(ms) : GetHourMinSecString(ms);
}

std::string GameUI::PresentTime(std::int32_t ms) {
    return sapper::PresentTime(ms);
}

std::int64_t GameUI::LeaderboardFormat(std::int32_t ms) {
    // Whole minutes, hours included, so a game over an hour never ranks as a short one.
    return static_cast<std::int64_t>(ms / kMsPerMinute) * 100 + Split(ms).seconds;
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
    if (gameType != "standard" && gameType != "daily" && gameType != "event") return;
    timeStandard.SetActive(gameType == "standard");
    timeDaily.SetActive(gameType == "daily");
    timeEvent.SetActive(gameType == "event");
    dailyBackground.SetActive(gameType == "daily");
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
