// The events page: the running event's end and look, the ladder of level cells with exactly one
// playable level, pressing a level, the win panel, medals with their counts and coins, the medal
// page, the summary at gold, the welcome dialog and the countdowns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/event_assets_manager.h"
#include "calendar/event_button_manager.h"
#include "calendar/event_complete_manager.h"
#include "calendar/event_day_button.h"
#include "calendar/event_look.h"
#include "calendar/event_particles.h"
#include "calendar/win_event_panel_manager.h"
#include "economy/game_economy.h"
#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class EventDialogs;
class EventGames;
class Localisation;
class MusicManager;
class PreferencesStore;
class Scheduler;
class SoundManager;

struct EventManagerRefs {
    PreferencesStore& prefs;
    const Clock& clock;
    const Localisation& localisation;
    ui::ElementRegistry& elements;
    Scheduler& scheduler;
    GameEconomy& economy;
    AnalyticsManager& analytics;
    SoundManager& sound;
    MusicManager& music;
    EventGames& games;
    EventDialogs& dialogs;
};

class EventManager : public EventMedal {
  public:
    // The ladder: one bronze, one silver and one gold level in that order, gold last, so each
    // event counts once under its best medal and the last clear is the gold one.
    static constexpr std::array<EventMedalKind, 15> kLadder{
        EventMedalKind::NA,     EventMedalKind::NA,     EventMedalKind::NA,  EventMedalKind::NA,
        EventMedalKind::Bronze, EventMedalKind::NA,     EventMedalKind::NA,  EventMedalKind::NA,
        EventMedalKind::NA,     EventMedalKind::Silver, EventMedalKind::NA,  EventMedalKind::NA,
        EventMedalKind::NA,     EventMedalKind::NA,     EventMedalKind::Gold};
    static constexpr double kMedalDelay = 0.5;
    static constexpr double kCompleteDelay = 1.5;

    // Registers "EventManager.<Operation>" for the page's buttons.
    EventManager(const EventManagerRefs& refs, Actions& actions);
    ~EventManager() override;

    // The configuration announced an event ending then: a new end-date text wipes the ladder
    // and the last event's end stamp and fails together, and raises the tab's marker. Its theme
    // is applied by EventAssets.
    void EventStarted(const DateTime& endDate, std::string_view endDateCompare);
    void EventNotify();
    void EventAssets(EventAssetsManager::Events event);

    void Initialise();
    void ButtonPressed(int index);
    void StartOrContinueGame();
    void ContinueButton();
    void RestartButton();
    void CancelPlayRestart();
    void SetupWinPanel();
    void UpdateMedalCount(int bronze, int silver, int gold);
    void CheckComplete();
    void EventWelcome();
    void HideWelcome();
    void HideComplete();
    void ResetEvent();

    // Per frame: both countdowns, the win panel's rays and, while the page shows, the particles.
    void Update(double dt);

    std::string Medal() const override { return eventMedal; }
    int CurrentLevel() const { return currentButton + 1; }
    const std::optional<DateTime>& EventEndDate() const { return eventEndDate; }
    const std::string& EventString() const { return look.EventString; }
    EventDayButton& Day(int index) { return *DaysArray[static_cast<std::size_t>(index)]; }
    int DayCount() const { return static_cast<int>(DaysArray.size()); }

    EventAssetsManager assets;
    EventLook look;
    WinEventPanelManager winEventPanel;
    EventCompleteManager eventCompleteManager;
    EventButtonManager homeButton;
    EventParticles particles;
    std::vector<std::unique_ptr<EventDayButton>> DaysArray;

    int currentButton = -1;
    std::string eventMedal = "na";
    bool medalWon = false;
    std::optional<DateTime> eventEndDate;

    ui::Element timeUntil;  // "event/timeUntil"
    // "event/list": its fill is the list's normalised vertical position, 0 with level 1 at the
    // bottom.
    ui::Element listScroll;
    ui::Element timePanelEventIDX;  // "game/topbar/timeEvent/level"
    // The roots of the two kinds on the dialog window.
    ui::Element playRestartDialog;  // "dialog/eventPlayRestart"
    ui::Element playRestartLevel;   // "dialog/eventPlayRestart/level"
    ui::Element welcomeDialog;      // "dialog/eventWelcome"
    ui::Element medalAnimTitle;     // "event/medal/title"
    ui::Element medalAnimBody;      // "event/medal/body"
    ui::Element medalAnimImage;     // "event/medal/image"

  private:
    void MedalScreen();
    // The localised text of key with "{X}" replaced by the level.
    std::string LevelText(std::string_view key, int level) const;
    void RegisterActions(Actions& actions);
    EventDayButton* Current();
    // Whether the panel at path, which navigation owns, shows.
    bool Shows(std::string_view path) const;

    PreferencesStore& prefs_;
    const Clock& clock_;
    const Localisation& localisation_;
    const ui::ElementRegistry& elements_;
    Scheduler& scheduler_;
    GameEconomy& economy_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    MusicManager& music_;
    EventGames& games_;
    EventDialogs& dialogs_;
    std::optional<std::int64_t> endMs_;
};

}  // namespace sapper
