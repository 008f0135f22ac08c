// The home screen's tile for today's daily challenge: the date, the progress ring and trophy,
// and the play button while today is not won.
#pragma once

#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class DailyProgress;

class TodaysTile {
  public:
    static constexpr const char* kInProgress = "tropyInProgress";
    static constexpr const char* kComplete = "trophyComplete";

    TodaysTile(ui::ElementRegistry& registry, const DailyProgress& progress, const Clock& clock);

    // SetTodaysDate: the month's key and today's day.
    void SetDate();
    // SetupDailyButtonMainMenu: the date, then the ring, trophy and play button from today's
    // record.
    void Setup();

    ui::Element monthText;       // "home/daily/month": the month's key
    ui::Element dayText;         // "home/daily/day"
    ui::Element trophyProgress;  // "home/daily/ring": fill
    ui::Element trophy;          // "home/daily/trophy": sprite
    ui::Element playButton;      // "home/daily/play", GameUI.ContinueDailyGameFromHomePanel

  private:
    const DailyProgress& progress_;
    const Clock& clock_;
};

}  // namespace sapper
