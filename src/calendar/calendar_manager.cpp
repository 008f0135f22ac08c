// Laying out a month of day cells, selecting and playing a day, the daily marker and the rays.
#include "calendar/calendar_manager.h"

#include <cmath>
#include <string>

#include "calendar/daily_games.h"
#include "calendar/month_dates.h"
#include "calendar/month_trophies.h"
#include "platform/actions.h"
#include "platform/layout.h"
#include "platform/preferences_store.h"
#include "presentation/fx_place.h"
#include "presentation/music_manager.h"

namespace sapper {

namespace {

// A cell's measure on a page the shell has not laid out (a script, a test).
constexpr float kCellSize = 140.0f;

// Lays out one month in a fixed grid of day cells and tracks which day is selected for play.
// Paging and reopening go through ShowMonth, which has Initialise fill the cells and then selects
// the earliest unfinished playable day; ButtonPressed moves that selection and PlayCurrent starts
// its game. currentButton and the play button's active state together describe the selection,
// while lastMonth records the month the cells hold, which the win animation relies on.
float Turned(float degrees, float by) {
    return static_cast<float>(std::fmod(degrees + by, 360.0f));
}

}  // namespace

CalendarManager::CalendarManager(const CalendarRefs& refs, Actions& actions)
    : progress(refs.prefs, refs.log),
      page(refs.elements, "calendar/page", {.active = false}),
      playButton(refs.elements, "calendar/play", {.active = false}),
      buttonLeft(refs.elements, "calendar/left"),
      buttonRight(refs.elements, "calendar/right"),
      monthText(refs.elements, "calendar/month"),
      yearText(refs.elements, "calendar/year"),
      TrophyCount(refs.elements, "calendar/trophyCount"),
      trophy(refs.elements, "calendar/trophy"),
      Godray1(refs.elements, "calendar/godray1"),
      Godray2(refs.elements, "calendar/godray2"),
      ad(refs.elements, "calendar/ad", {.active = false}),
      dailyNotify(refs.dailyNotify),
      timePanelDate(refs.elements, "game/topbar/dailyDate"),
      todaysTile(refs.elements, progress, refs.clock),
      effects(refs.elements, "calendar"),
      winDailyPrefab(effects, refs.tweener, refs.sound, actions),
      prefs_(refs.prefs),
      clock_(refs.clock),
      layout_(refs.layout),
      music_(refs.music),
      games_(refs.games) {
    for (int i = 0; i < kCells; ++i) {
        DaysArray[static_cast<std::size_t>(i)] = std::make_unique<DayButtonManager>(
            refs.elements, "calendar/day/" + std::to_string(i), progress);
    }
    actions.Register("CalendarManager.PlayCurrent", [this] { PlayCurrent(); });
    actions.Register("CalendarManager.NextMonth", [this] { NextMonth(); });
    actions.Register("CalendarManager.PreviousMonth", [this] { PreviousMonth(); });
    actions.Register("CalendarManager.ButtonPressed",
                     [this](const ActionArg& arg) { ButtonPressed(arg.Int()); });
    actions.Register("CalendarManager.Show",
                     [this](const ActionArg& arg) { Show(arg.Int() != 0); });
}

DateTime CalendarManager::FirstOfToday() const {
    return FirstOfMonth(clock_.Now());
}

int CalendarManager::Initialise(const DateTime& date) {
    const DateTime now = clock_.Now();
    // Only the negative of today's day number suppresses the marker. On the 15th a stored -15
    // skips the call; any other value shows the marker and stores 15, so each layout repeats this
    // until -15 is stored.
    if (prefs_.GetInt("DailyNotify") != -now.day) DailyNotify(now.day);
    firstIn = false;
    // Cleared before the loop because its active state then tells whether the cell at
    // currentButton turned out to be playable.
    playButton.SetActive(false);

    // date may refer to nextMonth, previousMonth or lastMonth, which are overwritten below. Take
    // this copy first and do not read date afterwards.
    const DateTime first = FirstOfMonth(date);
    MonthTrophies::Paint(trophy, first.month, true);
    nextMonth = AddMonths(first, 1);
    previousMonth = AddMonths(first, -1);
    lastMonth = first;
    monthText.SetText(MonthKey(first.month));
    yearText.SetText(std::to_string(first.year));
    buttonRight.SetActive(ToLocalMs(nextMonth) <= clock_.LocalMs());
    buttonLeft.SetActive(CompareDays(previousMonth, earliestCalendar) >= 0);

    const int offset = GetDayOfTheWeek(DayOfWeek(first.year, first.month, 1));
    const int days = DaysInMonth(first.year, first.month);
    // Today's day number is applied to whichever month is shown. With an offset of 3 on the 15th
    // this gives cell 17; in a 30-day month the visible cells are 3 to 32, and cell 3 is day 1.
    currentButton = offset + now.day - 1;
    int completed = 0;
    int candidate = -1;
    for (int i = 0; i < kCells; ++i) {
        DayButtonManager& cell = At(i);
        if (i < offset || i >= offset + days) {
            cell.Show(false);
            continue;
        }
        cell.Show(true);
        const DateTime day{.year = first.year, .month = first.month, .day = i - offset + 1};
        if (cell.Initialise(day, DailyProgress::DailyKey(day), now)) {
            ++completed;
            continue;
        }
        // Cells run in date order and completed days have been skipped, so this keeps the earliest
        // unfinished playable day.
        if (candidate < 0 && cell.Playable()) candidate = i;
        // A future day is never selected, whatever its number.
        if (i == currentButton && cell.Playable()) playButton.SetActive(true);
    }
    TrophyCount.SetText(std::to_string(completed) + " / " + std::to_string(days));
    if (candidate >= 0 && !playButton.active()) {
        currentButton = candidate;
        At(candidate).SetCurrent();
        playButton.SetActive(true);
    }
    if (RVvsINT) CheckToDisplayAdIcon(currentButton);
    return candidate;
}

void CalendarManager::ShowMonth(const DateTime& month) {
    const int candidate = Initialise(month);
    if (candidate >= 0) {
        // Initialise may have left currentButton on today's number, so that cell is unmarked
        // before the earliest candidate takes over. With today at cell 17 and a candidate at 5,
        // the selection moves to 5.
        if (currentButton >= 0 && currentButton < kCells) At(currentButton).SetProgress();
        currentButton = candidate;
        At(candidate).SetCurrent();
        playButton.SetActive(true);
    } else {
        playButton.SetActive(false);
    }
    if (RVvsINT) CheckToDisplayAdIcon(currentButton);
}

void CalendarManager::LastViewedMonth() {
    if (firstIn) lastMonth = FirstOfToday();
    // A device clock set back may leave the month last shown in the future: show this one.
    if (CompareDays(lastMonth, FirstOfToday()) > 0) lastMonth = FirstOfToday();
    ShowMonth(lastMonth);
}

void CalendarManager::NextMonth() {
    // Repeats the test that sets buttonRight, since the registered action does not check the
    // button. nextMonth comes from Initialise, so a month must be laid out before paging.
    if (ToLocalMs(nextMonth) > clock_.LocalMs()) return;
    ShowMonth(nextMonth);
}

void CalendarManager::PreviousMonth() {
    if (CompareDays(previousMonth, earliestCalendar) < 0) return;
    ShowMonth(previousMonth);
}

void CalendarManager::ButtonPressed(int index) {
    if (index < 0 || index >= kCells || index == currentButton) return;
    DayButtonManager& cell = At(index);
    // Cells outside the month are hidden without being given one of its days, so Playable() alone
    // cannot decide for them.
    if (!cell.background.active() || !cell.Playable()) return;
    if (currentButton >= 0 && currentButton < kCells) At(currentButton).SetProgress();
    cell.SetCurrent();
    currentButton = index;
    playButton.SetActive(true);
    if (RVvsINT) CheckToDisplayAdIcon(index);
}

void CalendarManager::PlayCurrent() {
    const bool selected = currentButton >= 0 && currentButton < kCells && playButton.active();
    if (selected && At(currentButton).background.active() && At(currentButton).Playable()) {
        const DateTime& date = At(currentButton).Date();
        timePanelDate.SetText(std::to_string(date.day) + "/" + std::to_string(date.month));
        games_.ContinueDailyGame(date);
    }
    // Runs even when no playable day is selected and no game starts.
    music_.Focus(true);
}

void CalendarManager::Show(bool show) {
    page.SetActive(show);
    CalenderActive = show;
}

void CalendarManager::DailyNotify(int day) {
    dailyNotify.Show(true);
    prefs_.SetInt("DailyNotify", day);
}

void CalendarManager::WinDayAnimation(const DateTime& date) {
    // The cells hold only the month laid out last, so a win in another month has no cell to
    // animate.
    if (date.year != lastMonth.year || date.month != lastMonth.month) return;
    const int index = GetDayOfTheWeek(DayOfWeek(lastMonth.year, lastMonth.month, 1)) + date.day - 1;
    if (index < 0 || index >= kCells) return;
    DayButtonManager& cell = At(index);
    const auto rect = PlaceOnLayer(layout_, cell.background.path(), effects);
    // Without a placed rectangle the centre comes from a seven-column grid: index 17 is column 3,
    // row 2, giving (490, 350).
    const Vec2 at = rect ? rect->Centre()
                         : Vec2{kCellSize * (static_cast<float>(index % 7) + 0.5f),
                                kCellSize * (static_cast<float>(index / 7) + 0.5f)};
    cell.PlayWinDailyPrefab(winDailyPrefab, at, rect ? rect->width : kCellSize);
}

void CalendarManager::CheckToDisplayAdIcon(int) {
    ad.SetActive(false);
}

void CalendarManager::Update(double dt) {
    // Comes before the early return so that a win animation keeps advancing while the rays stand
    // still.
    winDailyPrefab.Update(dt);
    // The rays turn only where they can be seen, so a hidden page asks for no frames.
    if (games_.IsInGame() || !games_.CalendarShown()) return;
    const float by = kGodrayDegreesPerSecond * static_cast<float>(dt);
    // The rays turn in opposite directions. fmod keeps the sign, so a step of -2 from -359 gives
    // -361 and is stored as -1, which keeps the angle small however long the page stays open.
    Godray1.SetRotation(Turned(Godray1.rotation(), -by));
    Godray2.SetRotation(Turned(Godray2.rotation(), by));
}

}  // namespace sapper
