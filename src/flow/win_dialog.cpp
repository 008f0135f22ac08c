// The standard win dialog's set-up, appearance, rays, and the times it and the summary show.
#include "flow/win_dialog.h"

#include <cmath>

#include "stats/duration_format.h"

namespace sapper {

namespace {

constexpr Color kNewBestColor{0.99607843f, 0.9019608f, 0.4745098f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

ui::Element Hidden(ui::ElementRegistry& registry, const char* path) {
    return ui::Element(registry, path, {.active = false});
}

}  // namespace

WinDialog::WinDialog(ui::ElementRegistry& registry, Scheduler& scheduler, ui::Element& clickShield,
                     const Actions& actions, Tweener& tweener, const Log& log)
    : window(Hidden(registry, "dialog/win")),
      time(registry, "dialog/win/time", {.text = "00:00"}),
      difficulty(registry, "dialog/win/difficulty"),
      bestTime(registry, "dialog/win/bestTime"),
      bestTimeCaption(registry, "dialog/win/bestTimeCaption", {.text = "STATS_BESTTIME2"}),
      winStandardStats{ui::Element(registry, "dialog/win/stats/difficulty"),
                       ui::Element(registry, "dialog/win/stats/bestTime")},
      newGameButton(registry, "dialog/win/newGame"),
      homeButton(registry, "dialog/win/home"),
      confetti(Hidden(registry, "dialog/win/confetti")),
      rays{ui::Element(registry, "dialog/win/ray0"), ui::Element(registry, "dialog/win/ray1")},
      summaryTime(registry, "game/winSummary/time", {.text = "00:00"}),
      summaryBestTime(registry, "game/winSummary/bestTime"),
      summaryBestTimeCaption(registry, "game/winSummary/bestTimeCaption",
                             {.text = "STATS_BESTTIME2"}),
      summaryBestTimeRow(registry, "game/winSummary/bestTimeRow"),
      amt(registry, actions, tweener, log),
      scheduler_(scheduler),
      clickShield_(clickShield) {
    amt.Define("trans_game_windialog",
               {.calls = {{.time = 0.0, .action = "GameUI.TriggerWinAnimation"},
                          {.time = kJingleAt, .action = "GameUI.WinJingle"},
                          {.time = kEndOfAnimationAt, .action = "GameUI.EndOfWinAnimation"}}});
}

WinDialog::~WinDialog() {
    scheduler_.Cancel(lower_);
}

void WinDialog::WinStandard(bool custom) {
    for (ui::Element& row : winStandardStats) row.SetActive(!custom);
    confetti.SetActive(true);
    amt.Play("trans_game_windialog");
}

void WinDialog::Show() {
    scheduler_.Cancel(lower_);
    window.SetActive(true);
    clickShield_.SetActive(true);
    lower_ = scheduler_.After(kShieldTime, [this] { clickShield_.SetActive(false); });
}

void WinDialog::Hide() {
    scheduler_.Cancel(lower_);
    lower_ = 0;
    window.SetActive(false);
    confetti.SetActive(false);
    clickShield_.SetActive(false);
}

void WinDialog::Update(double dt) {
    if (!window.active()) return;
    const float turn = kRayDegreesPerSecond * static_cast<float>(dt);
    // Kept within a turn, so that a dialog left open for hours turns as smoothly as at first.
    rays[0].SetRotation(std::fmod(rays[0].rotation() + turn, 360.0f));
    rays[1].SetRotation(std::fmod(rays[1].rotation() - turn, 360.0f));
}

void WinDialog::ShowDifficulty(std::string_view labelKey, std::int32_t bestTime) {
    difficulty.SetText(labelKey);
    this->bestTime.SetText(AutoTimeFormat(bestTime));
    summaryBestTime.SetText(AutoTimeFormat(bestTime));
}

void WinDialog::ShowTimes(std::int32_t playTime, bool newBest, bool hasStats) {
    summaryBestTimeRow.SetActive(hasStats);
    const char* caption = newBest ? "STATS_BESTTIME3" : "STATS_BESTTIME2";
    const Color& color = newBest ? kNewBestColor : kWhite;
    for (ui::Element* label :
         {&bestTime, &summaryBestTime, &bestTimeCaption, &summaryBestTimeCaption}) {
        label->SetColor(color);
    }
    bestTimeCaption.SetText(caption);
    summaryBestTimeCaption.SetText(caption);
    time.SetText(AutoTimeFormat(playTime));
    summaryTime.SetText(AutoTimeFormat(playTime));
}

}  // namespace sapper
