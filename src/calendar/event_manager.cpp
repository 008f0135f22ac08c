// The events page: an event's start, the ladder's layout, pressing a level and its dialogs, the
// welcome and the countdowns.
#include "calendar/event_manager.h"

#include "board/progress_record.h"
#include "calendar/event_dates.h"
#include "calendar/event_dialogs.h"
#include "calendar/event_games.h"
#include "platform/actions.h"
#include "platform/localisation.h"
#include "platform/preferences_store.h"
#include "presentation/music_manager.h"

namespace sapper {

namespace {

// Runs the events page around currentButton, the zero-based index of the selected cell, while game
// flow and the saved records count levels from 1. EventStarted decides whether the saved ladder
// still belongs to the announced event, and EventAssets themes the page. Initialise then repaints
// the cells from their records and selects the lowest uncleared one. A press either starts the
// game at once or goes through the continue-or-restart dialog. A medal won sets medalWon, which
// the next Initialise turns into a delayed medal page.
const ui::ElementState kHidden{.active = false};

}  // namespace

EventManager::EventManager(const EventManagerRefs& refs, Actions& actions)
    : look(refs.elements, refs.localisation),
      winEventPanel(refs.elements),
      eventCompleteManager(refs.elements, refs.prefs),
      homeButton(refs.elements, refs.clock),
      particles(refs.elements),
      timeUntil(refs.elements, "event/timeUntil"),
      listScroll(refs.elements, "event/list", {.fill = 0.0f}),
      timePanelEventIDX(refs.elements, "game/topbar/timeEvent/level"),
      playRestartDialog(refs.elements, "dialog/eventPlayRestart", kHidden),
      playRestartLevel(refs.elements, "dialog/eventPlayRestart/level"),
      welcomeDialog(refs.elements, "dialog/eventWelcome", kHidden),
      medalAnimTitle(refs.elements, "event/medal/title"),
      medalAnimBody(refs.elements, "event/medal/body"),
      medalAnimImage(refs.elements, "event/medal/image"),
      prefs_(refs.prefs),
      clock_(refs.clock),
      localisation_(refs.localisation),
      elements_(refs.elements),
      scheduler_(refs.scheduler),
      economy_(refs.economy),
      analytics_(refs.analytics),
      sound_(refs.sound),
      music_(refs.music),
      games_(refs.games),
      dialogs_(refs.dialogs) {
    // The cell index doubles as the kLadder index, so bronze at index 4 is level 5, silver at 9 is
    // level 10 and gold at 14 is level 15.
    for (std::size_t i = 0; i < kLadder.size(); ++i) {
        DaysArray.push_back(std::make_unique<EventDayButton>(refs.elements, refs.prefs,
                                                             static_cast<int>(i), kLadder[i]));
    }
    // The registered callbacks hold this, so the manager has to outlive any call made through
    // them.
    RegisterActions(actions);
}

EventManager::~EventManager() = default;

// The end-date text serves as the event's identity. Announcing the same text again, for instance
// at the next launch, keeps the ladder and only refreshes the end time. The medal counts are not
// touched in either case.
void EventManager::EventStarted(const DateTime& endDate, std::string_view endDateCompare) {
    // Worked out before the key is rewritten below, since afterwards the two texts would always
    // match.
    const bool isNew =
        !prefs_.HasKey("endDateKey") || prefs_.GetString("endDateKey") != endDateCompare;
    {
        // A new event starts clean: the ladder, the last event's end stamp and its fails go
        // together, so its summary never mixes in the old event's.
        PreferencesGroup group(prefs_);
        if (isNew) {
            ResetEvent();
            prefs_.DeleteKey("EventEndDate");
            prefs_.SetInt("EventFails", 0);
            EventNotify();
        }
        prefs_.SetString("endDateKey", endDateCompare);
    }
    if (isNew) {
        // A medal still waiting for its page belongs to the old event, so it is dropped along with
        // that event's records.
        eventMedal = "na";
        medalWon = false;
    }
    eventEndDate = endDate;
    // The same end in local milliseconds, the form that Update subtracts the clock from.
    endMs_ = ToLocalMs(endDate);
}

void EventManager::EventNotify() {
    // The tab bar shows its badge from the key.
    prefs_.SetInt("EventNotify", 1);
}

void EventManager::EventAssets(EventAssetsManager::Events event) {
    look.Apply(assets, event);
    winEventPanel.medalNone = std::string(assets.GetHomeIconSprite(event));
}

// Removes the saved progress only. The cells keep their painted state until Initialise reads the
// records again.
void EventManager::ResetEvent() {
    for (int level = 1; level <= DayCount(); ++level) {
        const std::string key = EventRecordKeys(level).progress;
        if (prefs_.HasKey(key)) prefs_.DeleteKey(key);
    }
}

void EventManager::Initialise() {
    // Stays -1 when every level is complete; Current() then returns null and CurrentLevel() gives
    // 0.
    currentButton = -1;
    bool anyProgress = false;
    for (int i = 0; i < DayCount(); ++i) {
        Day(i).InitialiseEventDay(i + 1);
        // Clears the highlight from the previous layout, so that only the cell chosen below
        // carries it.
        Day(i).SetCurrent(false);
        anyProgress = anyProgress || Day(i).prop > 0.0f;
    }
    // Exactly one level is playable: the lowest one not yet cleared.
    for (int i = 0; i < DayCount(); ++i) {
        // With levels 1 to 3 complete, the loop stops at index 3, which makes level 4 the current
        // one and leaves the later cells as painted.
        EventDayButton& day = Day(i);
        if (day.eventDayState == EventDayState::Complete) continue;
        if (day.eventDayState == EventDayState::Locked) day.UnlockEventDay();
        currentButton = i;
        day.SetCurrent(true);
        break;
    }
    if (!anyProgress) {
        // Stamped again at each layout until some level has progress, so the start is the last
        // layout before play began, not the announcement.
        prefs_.SetString("EventStartDate", StampText(clock_.Now()));
        eventMedal = "na";
    }
    // The list may be laid out again before the page shows: the medal is paid once.
    if (medalWon) {
        // Two layouts within the delay queue two callbacks. The first MedalScreen clears medalWon,
        // so the second finds nothing to do.
        scheduler_.After(kMedalDelay, [this] {
            if (medalWon) MedalScreen();
        });
    }
}

// Null means no level is selected, as after a full ladder, so callers must check it.
EventDayButton* EventManager::Current() {
    if (currentButton < 0 || currentButton >= DayCount()) return nullptr;
    return &Day(currentButton);
}

void EventManager::ButtonPressed(int index) {
    if (index < 0 || index >= DayCount()) return;
    // The selection moves before the playable check, because the game start and the dialog buttons
    // take their level from it.
    currentButton = index;
    timePanelEventIDX.SetText(std::to_string(index + 1));
    EventDayButton& day = Day(index);
    if (!day.isPlayable || day.eventDayState != EventDayState::Unlocked) return;
    // Without progress there is nothing to choose between, so the dialog is skipped.
    if (day.prop <= 0.0f) {
        StartOrContinueGame();
        return;
    }
    playRestartLevel.SetText(LevelText("GAME_LEVEL", index + 1));
    dialogs_.EventPlayRestart();
}

std::string EventManager::LevelText(std::string_view key, int level) const {
    std::string text = localisation_.Text(key);
    // Only the first placeholder is replaced, and a text without one comes back unchanged: "Level
    // {X}" with 5 gives "Level 5".
    if (const auto at = text.find("{X}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(level));
    }
    return text;
}

void EventManager::StartOrContinueGame() {
    const EventDayButton* day = Current();
    if (day && day->isPlayable) games_.ContinueEventGame(currentButton + 1);
    music_.Focus(true);
}

void EventManager::ContinueButton() {
    // Both dialogs share one window, so a press counts only while that window shows this kind and
    // takes touches.
    if (!dialogs_.Accepts(playRestartDialog)) return;
    StartOrContinueGame();
    games_.Go("trans_dialog_playrestart_game");
    dialogs_.Hide();
}

void EventManager::RestartButton() {
    // Without a selected cell the level passed on would be 0, hence the second check.
    if (!dialogs_.Accepts(playRestartDialog) || !Current()) return;
    games_.NewEventGame(currentButton + 1);
    games_.Go("trans_dialog_playrestart_game");
    dialogs_.Hide();
    music_.Focus(true);
}

void EventManager::CancelPlayRestart() {
    if (dialogs_.Accepts(playRestartDialog)) dialogs_.Hide();
}

void EventManager::EventWelcome() {
    // Returning while the default panel is up leaves the key unwritten, so the welcome still
    // appears once an event is themed. A new event does not clear the key.
    if (prefs_.HasKey("EventWelcomeSeen") || look.EventDefaultPanel.active()) return;
    dialogs_.EventWelcome();
    prefs_.SetInt("EventWelcomeSeen", 1);
}

void EventManager::HideWelcome() {
    // Hide closes whichever kind is showing, so without the check this could dismiss the other
    // dialog.
    if (dialogs_.Accepts(welcomeDialog)) dialogs_.Hide();
}

bool EventManager::Shows(std::string_view path) const {
    // A path that is not registered counts as not showing.
    const ui::Element* panel = elements_.Find(path);
    return panel && panel->active();
}

void EventManager::Update(double dt) {
    homeButton.Update(endMs_);
    // The end date and the theme arrive through separate calls, so the countdown waits for both.
    if (endMs_ && !look.EventDefaultPanel.active()) {
        timeUntil.SetText(DaysHoursText(*endMs_ - clock_.LocalMs()));
    }
    winEventPanel.Update(dt, Shows("page/eventWin"));
    // Only the page that shows them moves its particles.
    if (Shows("home/page/events")) {
        particles.Update(dt, look.Running() ? look.Effect() : EventAssetsManager::None);
    }
}

void EventManager::RegisterActions(Actions& actions) {
    // Registered apart from the table below because it needs the cell index from the action's
    // argument.
    actions.Register("EventManager.ButtonPressed",
                     [this](const ActionArg& arg) { ButtonPressed(arg.Int()); });
    const std::pair<const char*, void (EventManager::*)()> plain[] = {
        {"ContinueButton", &EventManager::ContinueButton},
        {"RestartButton", &EventManager::RestartButton},
        {"CancelPlayRestart", &EventManager::CancelPlayRestart},
        {"HideWelcome", &EventManager::HideWelcome},
        {"HideComplete", &EventManager::HideComplete},
    };
    for (const auto& [name, op] : plain) {
        // The init-capture copies the member pointer, so the callback does not depend on the local
        // table after this function returns.
        actions.Register(std::string("EventManager.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

}  // namespace sapper
