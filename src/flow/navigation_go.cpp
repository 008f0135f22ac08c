// Navigation's ways into and out of a game, its result dialogs and the pages around them, and
// the panels of each home tab.
#include <string>

#include "board/game_manager.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/navigation.h"
#include "flow/screen_links.h"
#include "flow/toast_layer.h"
#include "platform/actions.h"
#include "platform/localisation.h"

namespace sapper {

// Moves the player between a game, its result dialogs, the home tabs and the pages around them. An
// operation first changes the state its destination depends on, such as the save, the chosen home
// page or a panel's text, and then usually names a transition for the navigator, whose timeline
// calls further small operations back by string at set times. RegisterActions publishes the
// operations under such strings, so buttons and timelines reach them without linking to this
// class. The result dialogs that return home through trans_dialog_home share LeaveDialogFor, which
// prepares the home panel but starts no transition itself.
void Navigation::GoMenuToGame() {
    ui_.navigator.Go("trans_menu_game");
}

// The dialog opens through the dialog manager; the transition's timeline only dims the game's top
// buttons.
void Navigation::GoGameToNewGame() {
    ui_.dialogs().NewGame();
    ui_.navigator.Go("trans_game_newgame");
}

void Navigation::CancelGame() {
    DialogManager& dialogs = ui_.dialogs();
    // A cancel that arrives while the new-game dialog isn't accepting input ends here, before the
    // dialog or the top buttons are touched.
    if (!dialogs.Accepts(dialogs.newGame)) return;
    dialogs.NewGameCancelButton();
    if (!ui_.IsInGame()) return ui_.navigator.Go("trans_newgame_menu");
    // Chooses the transition by what lay under the dialog: 1 names the win dialog, 2 the lose
    // dialog, and other values, 0 among them, the running game. The "trans_newgame_" names share
    // one timeline, which calls ReAlphaGameTopButtons.
    switch (ui_.session.gameWonLost) {
        case 1:
            return ui_.navigator.Go("trans_newgame_winstandard");
        case 2:
            return ui_.navigator.Go("trans_newgame_losestandard");
        default:
            return ui_.navigator.Go("trans_newgame_game");
    }
}

// The page is chosen before SetUpHomePanel so that the panel is built for it. Callers must still
// play trans_dialog_home afterwards, since nothing here moves the screen.
void Navigation::LeaveDialogFor(HomePage page) {
    ui_.SaveGame();
    ui_.dialogs().Hide();
    ui_.tabs.ShowPage(page);
    ui_.SetUpHomePanel();
}

// The transition's board refresh sets the home panel up once the board has faded out.
void Navigation::GoWinEventToEvents() {
    ui_.SaveGame();
    ui_.tabs.ShowPage(HomePage::events);
    links_.InitEventsList();
    // No dialog is hidden first: the timeline sends page/eventWin out by its own exit and starts
    // BoardRefresh at the same moment.
    ui_.navigator.Go("trans_winevent_event");
}

void Navigation::GoWinStandardToHome() {
    LeaveDialogFor(HomePage::home);
    ui_.navigator.Go("trans_dialog_home");
    ui_.CheckDailyBonuShow();
}

void Navigation::GoWinDailyToCalendar() {
    LeaveDialogFor(HomePage::daily);
    links_.ShowCalendarMonth();
    // Runs once the calendar shows its month, with the date of the daily game held in the session.
    links_.PlayWonDay(ui_.session.currentDailyDate);
    ui_.navigator.Go("trans_dialog_home");
}

void Navigation::GoWinMonthToAwards() {
    // The month dialog's button: nothing while the window pops open or leaves.
    if (!ui_.dialogs().Accepts(ui_.dialogs().winDailyMonth)) return;
    // A copy taken before LeaveDialogFor saves and rebuilds the home panel, so the trophy's year
    // and month stay those of the game just won whatever those steps do to the session.
    const DateTime won = ui_.session.currentDailyDate;
    LeaveDialogFor(HomePage::daily);
    // Clears any toast state left over before turning the layer on again. The awards panel is then
    // activated directly, not through ToastPanel, so ShowMonthTrophy runs here in place of
    // ShowAwards.
    toasts_.ToastOff();
    toasts_.ToastOn();
    toasts_.awards.SetActive(true);
    links_.ShowMonthTrophy(won.year, won.month);
    links_.ShowCalendarMonth();
    ui_.navigator.Go("trans_dialog_home");
}

// Plays no transition and leaves the tabs alone, so the player stays on the game screen once the
// dialog goes.
void Navigation::GoWinStandardToGame() {
    ui_.SaveGame();
    ui_.dialogs().Hide();
}

void Navigation::GoGameToPurchaseHints() {
    ui_.navigator.Go("trans_game_purchaseHints");
}

void Navigation::GoPurchaseHintsToGame() {
    ui_.navigator.Go("trans_purchaseHints_game");
}

void Navigation::GoGameToHintsPurchased(int num) {
    std::string text = localisation_.Text("YOU_HAVE_HINTS");
    // Only the first "{X}" is replaced, all 3 characters of it: "A {X} B" with num 5 becomes "A 5
    // B". A translation without the marker is shown unchanged. The text is set before the panel
    // rises.
    if (const auto at = text.find("{X}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(num));
    }
    hintsPurchased.SetText(text);
    ui_.navigator.Go("trans_game_hintsPurchased");
}

void Navigation::GoHintsPurchasedToGame() {
    ui_.navigator.Go("trans_hintsPurchased_game");
}

void Navigation::GoHomeToMedal() {
    ui_.navigator.Go("trans_home_medal");
}

// The timeline also calls CheckEventComplete 0.3 s after the medal page starts to leave.
void Navigation::GoMedalToHome() {
    ui_.navigator.Go("trans_medal_home");
}

void Navigation::GoMenuToTutorial() {
    ui_.navigator.Go("trans_tut_appear");
}

void Navigation::GoTutorialToGame() {
    // Restarts before the transition, which fades the game panel in and calls TutorialOff.
    ui_.Restart();
    ui_.navigator.Go("trans_tut_fade");
}

void Navigation::GoEventToPlayRestart() {
    ui_.navigator.Go("trans_event_playrestart");
}

// The collection fades in over the calendar, which is switched off only after 0.3 s, when the fade
// is done; the way back mirrors this.
void Navigation::GoCalendarToCollection() {
    ui_.navigator.Go("trans_calendar_collection");
}

void Navigation::GoCollectionToCallendar() {
    ui_.navigator.Go("trans_collection_calendar");
}

void Navigation::TabHome() {
    ui_.SetUpHomeBoard();
    ui_.homePanel.SetActive(true);
    ui_.homeBoard.gamePanelHomeWindow.SetActive(true);
    // The calendar and events pages are hidden once the row has slid away from them.
    if (toasts_.stats.active() || toasts_.awards.active()) toasts_.ToastOff();
}

void Navigation::TabDaily() {
    ui_.SetUpHomePanel();
    links_.InitCalendarToday();
}

void Navigation::TabEvents() {
    ui_.homeRow.eventsPage.SetActive(true);
    links_.InitEventsList();
    const int levels = links_.EventLevelCount();
    // The scroll position is the current level's share of the list: index 5 of 10 levels gives
    // 0.5. An empty list gives 0, which also avoids dividing by zero.
    links_.ScrollEventsList(levels > 0 ? static_cast<float>(links_.CurrentEventLevelIndex()) /
                                             static_cast<float>(levels)
                                       : 0.0f);
}

void Navigation::TabAwards() {
    toasts_.ToastPanel("awards");
}

void Navigation::RegisterActions(Actions& actions) {
    const std::pair<const char*, void (Navigation::*)()> plain[] = {
        {"GoMenuToGame", &Navigation::GoMenuToGame},
        {"GoGameToNewGame", &Navigation::GoGameToNewGame},
        {"CancelGame", &Navigation::CancelGame},
        {"GoWinEventToEvents", &Navigation::GoWinEventToEvents},
        {"GoWinStandardToHome", &Navigation::GoWinStandardToHome},
        {"GoWinDailyToCalendar", &Navigation::GoWinDailyToCalendar},
        {"GoWinMonthToAwards", &Navigation::GoWinMonthToAwards},
        {"GoWinStandardToGame", &Navigation::GoWinStandardToGame},
        {"GoGameToPurchaseHints", &Navigation::GoGameToPurchaseHints},
        {"GoPurchaseHintsToGame", &Navigation::GoPurchaseHintsToGame},
        {"GoHintsPurchasedToGame", &Navigation::GoHintsPurchasedToGame},
        {"GoHomeToMedal", &Navigation::GoHomeToMedal},
        {"GoMedalToHome", &Navigation::GoMedalToHome},
        {"GoMenuToTutorial", &Navigation::GoMenuToTutorial},
        {"GoTutorialToGame", &Navigation::GoTutorialToGame},
        {"GoEventToPlayRestart", &Navigation::GoEventToPlayRestart},
        {"GoCalendarToCollection", &Navigation::GoCalendarToCollection},
        {"GoCollectionToCallendar", &Navigation::GoCollectionToCallendar},
        {"ToastOn", &Navigation::ToastOn},
        {"ToastHide", &Navigation::ToastHide},
        {"GoGameToSettings", &Navigation::GoGameToSettings},
        {"GoHomeToSettings", &Navigation::GoHomeToSettings},
        {"GoSettingsToGame", &Navigation::GoSettingsToGame},
        {"GoSettingsToThemes", &Navigation::GoSettingsToThemes},
        {"GoThemesToSettings", &Navigation::GoThemesToSettings},
        {"GoSettingsToLanguage", &Navigation::GoSettingsToLanguage},
        {"GoLanguageToSettings", &Navigation::GoLanguageToSettings},
        {"GoHomeToPrivacy", &Navigation::GoHomeToPrivacy},
        {"GoPrivacyToHome", &Navigation::GoPrivacyToHome},
        {"GoHomeToShop", &Navigation::GoHomeToShop},
        {"GoShopToHome", &Navigation::GoShopToHome},
        {"GoHomeToAwards", &Navigation::GoHomeToAwards},
        {"GoAwardsToHome", &Navigation::GoAwardsToHome},
        {"TabHome", &Navigation::TabHome},
        {"TabDaily", &Navigation::TabDaily},
        {"TabEvents", &Navigation::TabEvents},
        {"TabAwards", &Navigation::TabAwards},
    };
    // The init capture copies the member pointer into the action, which therefore stays valid
    // after this local table is gone.
    for (const auto& [name, op] : plain) {
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
    // These two need the caller's argument, a toast name or a hint count, so they can't join the
    // table of plain operations.
    actions.Register("GameUI.ToastPanel", [this](const ActionArg& arg) { ToastPanel(arg.text); });
    actions.Register("GameUI.GoGameToHintsPurchased",
                     [this](const ActionArg& arg) { GoGameToHintsPurchased(arg.Int()); });
    actions.Register("GameUI.GoDialogToHome", [this] { ui_.GoDialogToHome(); });
    actions.Register("GameUI.GoDialogToGame", [this] { ui_.GoDialogToGame(); });
    actions.Register("GameUI.CheckDailyBonuShow", [this] { ui_.CheckDailyBonuShow(); });
    const std::pair<const char*, void (Tabs::*)()> tabs[] = {
        {"HomeTab", &Tabs::HomeTab},
        {"DailyTab", &Tabs::DailyTab},
        {"EventTab", &Tabs::EventTab},
    };
    // The tab bar's own operations get the "Tabs." prefix, apart from "GameUI.TabHome" and its
    // like, which set up the panels of a tab.
    for (const auto& [name, op] : tabs) {
        actions.Register(std::string("Tabs.") + name,
                         std::function<void()>([this, op = op] { (ui_.tabs.*op)(); }));
    }
    actions.Register("Tabs.Swipe", [this](const ActionArg& arg) {
        ui_.tabs.Swipe(static_cast<float>(arg.Number()));
    });
    actions.Register("Navigation.Back", [this] { Back(); });
}

}  // namespace sapper
