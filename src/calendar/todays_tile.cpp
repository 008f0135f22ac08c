// Filling today's tile from today's record.
#include "calendar/todays_tile.h"

#include <algorithm>
#include <string>

#include "calendar/daily_progress.h"
#include "calendar/month_dates.h"

namespace sapper {

// Fills the home tile from the clock and the stored percentage for today. Construction sets only
// the date, so Setup has to run before the ring, trophy and button reflect the day's record.
TodaysTile::TodaysTile(ui::ElementRegistry& registry, const DailyProgress& progress,
                       const Clock& clock)
    : monthText(registry, "home/daily/month"),
      dayText(registry, "home/daily/day"),
      trophyProgress(registry, "home/daily/ring", {.fill = 0.0f}),
      trophy(registry, "home/daily/trophy", {.sprite = kInProgress}),
      playButton(registry, "home/daily/play"),
      progress_(progress),
      clock_(clock) {
    SetDate();
}

void TodaysTile::SetDate() {
    const DateTime today = clock_.Now();
    monthText.SetText(MonthKey(today.month));
    dayText.SetText(std::to_string(today.day));
}

void TodaysTile::Setup() {
    SetDate();
    const std::optional<int> percent = progress_.Percent(DailyProgress::DailyKey(clock_.Now()));
    // A day without a record counts as not won.
    const bool won = percent && *percent >= 100;
    // A record of 45 fills the ring to 0.45; a won day empties it, as the complete trophy stands
    // instead.
    const float fill = percent && !won ? static_cast<float>(*percent) / 100.0f : 0.0f;
    trophyProgress.SetFill(std::clamp(fill, 0.0f, 1.0f));
    trophy.SetSprite(won ? kComplete : kInProgress);
    playButton.SetActive(!won);
}

}  // namespace sapper
