// One day cell of the calendar page: the day it stands for, its number, its ring and backdrop
// painted from the day's record, its selection look and the effect of a day just won.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class DailyProgress;
class Starcoin;

class DayButtonManager {
  public:
    // The ring's sprites: a day not selected, the selected day (or today), a won day.
    static constexpr const char* kInProgress = "dayInProgress";
    static constexpr const char* kCurrent = "dayCurrent";
    static constexpr const char* kComplete = "dayComplete";

    // Elements under `path` ("calendar/day/7"): the cell, "/text", "/ring" and "/backdrop".
    DayButtonManager(ui::ElementRegistry& registry, const std::string& path,
                     const DailyProgress& progress);

    // Binds the cell to a day and paints it against today; true when the day is won.
    bool Initialise(const DateTime& date, const std::string& key, const DateTime& today);
    bool InitImage(const DateTime& today);
    // The selected and the unselected look; both leave a cell that is not playable alone.
    void SetCurrent();
    void SetProgress();
    // The won-day effect centred on `at`, kept until the cell is laid out again.
    void PlayWinDailyPrefab(Starcoin& effect, Vec2 at, float size);
    bool HasWonEffect() const;
    void Show(bool show) { background.SetActive(show); }

    const DateTime& Date() const { return date; }
    const std::string& DailyKey() const { return dailyKey; }
    float Prop() const { return prop; }
    bool Playable() const { return isPlayable; }
    bool Complete() const { return complete; }

    ui::Element background;        // the whole cell, pressed as CalendarManager.ButtonPressed <i>
    ui::Element buttonText;        // the day's number
    ui::Element buttonImage;       // the ring: sprite and fill
    ui::Element backgroundImage;   // the backdrop of a started day
    Starcoin* starCoin = nullptr;  // the won-day effect, until the cell is laid out again

  private:
    const DailyProgress& progress_;
    DateTime date;
    std::string dailyKey;
    float prop = 0.0f;
    bool isPlayable = true;
    bool complete = false;
};

}  // namespace sapper
