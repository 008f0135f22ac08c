// The times the standard win dialog and the summary show.
#include "flow/win_dialog.h"

#include "stats/duration_format.h"

namespace sapper {

namespace {

// Fills the win dialog and the summary panel with the same results, so the two agree.
// ShowDifficulty writes the difficulty and best-time texts, while ShowTimes writes the play time,
// captions and colours. Neither writes a text the other sets, so both are needed for a complete
// dialog, in either order.
constexpr Color kNewBestColor{0.99607843f, 0.9019608f, 0.4745098f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

WinDialog::WinDialog(ui::ElementRegistry& registry)
    : time(registry, "dialog/win/time", {.text = "00:00"}),
      difficulty(registry, "dialog/win/difficulty"),
      bestTime(registry, "dialog/win/bestTime"),
      bestTimeCaption(registry, "dialog/win/bestTimeCaption", {.text = "STATS_BESTTIME2"}),
      winStandardStats{ui::Element(registry, "dialog/win/stats/difficulty"),
                       ui::Element(registry, "dialog/win/stats/bestTime")},
      summaryTime(registry, "game/winSummary/time", {.text = "00:00"}),
      summaryBestTime(registry, "game/winSummary/bestTime"),
      summaryBestTimeCaption(registry, "game/winSummary/bestTimeCaption",
                             {.text = "STATS_BESTTIME2"}),
      summaryBestTimeRow(registry, "game/winSummary/bestTimeRow") {}

void WinDialog::ShowDifficulty(std::string_view labelKey, std::int32_t bestTime) {
    difficulty.SetText(labelKey);
    // The parameter hides the member of the same name, so the element has to be reached through
    // this.
    this->bestTime.SetText(AutoTimeFormat(bestTime));
    summaryBestTime.SetText(AutoTimeFormat(bestTime));
}

void WinDialog::ShowTimes(std::int32_t playTime, bool newBest, bool hasStats) {
    // Only the summary's row is switched here; the dialog's own winStandardStats rows are left as
    // they are.
    summaryBestTimeRow.SetActive(hasStats);
    const char* caption = newBest ? "STATS_BESTTIME3" : "STATS_BESTTIME2";
    const Color& color = newBest ? kNewBestColor : kWhite;
    // Value and caption are coloured together in both places, and white is written back when there
    // is no new best, so a highlight from an earlier win does not linger.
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
