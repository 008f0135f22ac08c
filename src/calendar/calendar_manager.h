// The daily challenge's calendar page: one month of day cells with the month's title, trophy and
// count of won days, the arrows between months, the selected day and its play button, the daily
// marker raised once a day, and the home screen's tile for today.
#pragma once

#include <array>
#include <memory>

#include "calendar/daily_progress.h"
#include "calendar/day_button_manager.h"
#include "calendar/todays_tile.h"
#include "platform/clock.h"
#include "platform/effect_layer.h"
#include "platform/element.h"
#include "presentation/fx_markers.h"
#include "presentation/fx_starcoin.h"

namespace sapper {

class Actions;
class DailyGames;
class Layout;
class MusicManager;
class PreferencesStore;
class SoundManager;

struct CalendarRefs {
    PreferencesStore& prefs;
    const Clock& clock;
    const Log& log;
    ui::ElementRegistry& elements;
    MusicManager& music;
    SoundManager& sound;
    Tweener& tweener;
    const Layout& layout;
    DailyGames& games;
    // The daily tab's marker; the tab takes it down when it is opened.
    Notify& dailyNotify;
};

class CalendarManager {
  public:
    // Six weeks of seven, Monday first: room for a 31-day month that starts on a Sunday.
    static constexpr int kCells = 42;
    static constexpr float kGodrayDegreesPerSecond = 5.0f;

    // Registers "CalendarManager.<Operation>" for the buttons and Show.
    CalendarManager(const CalendarRefs& refs, Actions& actions);

    // Lays out the date's month and returns the earliest playable day not won, or -1.
    int Initialise(const DateTime& date);
    // The month last shown (or the current one) with its earliest day to play selected.
    void LastViewedMonth();
    void NextMonth();
    void PreviousMonth();
    void ButtonPressed(int index);
    void PlayCurrent();
    void Show(bool show);
    void DailyNotify(int day);
    void WinDayAnimation(const DateTime& date);
    void CheckToDisplayAdIcon(int index);
    // Sunday 0 .. Saturday 6 to a Monday-first column.
    static int GetDayOfTheWeek(int dayOfWeek) { return dayOfWeek == 0 ? 6 : dayOfWeek - 1; }
    // Per frame: the rays behind the trophy turn while no game is played; the won-day effect.
    void Update(double dt);

    const DayButtonManager& Cell(int index) const {
        return *DaysArray[static_cast<std::size_t>(index)];
    }

    DateTime earliestCalendar{.year = 2019, .month = 1, .day = 1};
    DateTime lastMonth;
    DateTime nextMonth;
    DateTime previousMonth;
    int currentButton = 0;
    bool firstIn = true;
    bool CalenderActive = false;
    bool RVvsINT = false;

    DailyProgress progress;
    ui::Element page;         // "calendar/page"
    ui::Element playButton;   // "calendar/play"
    ui::Element buttonLeft;   // "calendar/left"
    ui::Element buttonRight;  // "calendar/right"
    ui::Element monthText;    // "calendar/month": the month's key
    ui::Element yearText;     // "calendar/year"
    ui::Element TrophyCount;  // "calendar/trophyCount": "12 / 31"
    ui::Element trophy;       // "calendar/trophy"
    ui::Element Godray1;      // "calendar/godray1"
    ui::Element Godray2;      // "calendar/godray2"
    ui::Element ad;           // "calendar/ad", never shown
    Notify& dailyNotify;
    ui::Element timePanelDate;  // "game/topbar/dailyDate": "18/12"
    std::array<std::unique_ptr<DayButtonManager>, kCells> DaysArray;
    TodaysTile todaysTile;
    EffectLayer effects;  // "fx/calendar", over the grid
    Starcoin winDailyPrefab;

  private:
    DateTime FirstOfToday() const;
    // Lays out a month and moves the selection to its earliest day to play.
    void ShowMonth(const DateTime& month);
    DayButtonManager& At(int index) { return *DaysArray[static_cast<std::size_t>(index)]; }

    PreferencesStore& prefs_;
    const Clock& clock_;
    const Layout& layout_;
    MusicManager& music_;
    DailyGames& games_;
};

}  // namespace sapper
