// Navigation's set-up, the small operations the transitions' timelines call, the shields, the
// step back, and the panels that show.
#include "flow/navigation.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "board/game_manager.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/screen_links.h"
#include "flow/toast_layer.h"
#include "platform/actions.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

ui::Element Hidden(ui::ElementRegistry& registry, const char* path) {
    return ui::Element(registry, path, {.active = false});
}

// The panels `print screen` names, in the order it names them; a page or toast counts only
// while its parent shows.
constexpr auto kPanels = std::to_array<std::string_view>({
    "home/panel",
    "home/page/calendar",
    "home/page/collection",
    "home/page/home",
    "home/page/events",
    "tabs",
    "game/panel",
    "page/tutorial",
    "page/eventWin",
    "page/medal",
    "dialog/window",
    "dialog/newGame",
    "dialog/continue",
    "dialog/loseStandard",
    "dialog/loseDaily",
    "dialog/loseEvent",
    "dialog/winStandard",
    "dialog/winDaily",
    "dialog/winDailyMonth",
    "dialog/eventWelcome",
    "dialog/eventPlayRestart",
    "dialog/dailyBonus",
    "dialog/freeCoins",
    "spinWheel/panel",
    "tapToMultiply/panel",
    "dialog/rate",
    "panel/purchaseHints",
    "panel/hintsPurchased",
    "panel/eventDialog",
    "panel/eventComplete",
    "panel/connecting",
    "panel/help",
    "toast/layer",
    "toast/settings",
    "toast/settings/themes",
    "toast/settings/language",
    "toast/settings/privacy",
    "toast/stats",
    "toast/stats/reset",
    "toast/leaderboard",
    "toast/awards",
    "toast/shop",
    "panel/touchShield",
});

// The kinds of the dialog window, each shown only within it.
constexpr std::string_view kWindowKinds[] = {
    "dialog/newGame",      "dialog/continue",         "dialog/loseStandard", "dialog/loseDaily",
    "dialog/loseEvent",    "dialog/winStandard",      "dialog/winDaily",     "dialog/winDailyMonth",
    "dialog/eventWelcome", "dialog/eventPlayRestart", "dialog/dailyBonus",   "dialog/freeCoins",
    "dialog/rate"};

// How long StartObjectLoad keeps the inactive elements awake.
constexpr double kObjectLoadTime = 0.1;

// The parent a panel shows within, or empty.
std::string_view ParentOf(std::string_view path) {
    // Only one level of nesting is known: "toast/settings/themes" belongs to "toast/layer", not to
    // "toast/settings". The layer itself is excluded from the prefix rule and has no parent.
    if (path.starts_with("home/page/") || path == "tabs") return "home/panel";
    if (path.starts_with("toast/") && path != "toast/layer") return "toast/layer";
    // The kinds are matched by full path, because "dialog/window" has the same prefix and must
    // come out without a parent.
    for (std::string_view kind : kWindowKinds) {
        if (path == kind) return "dialog/window";
    }
    return {};
}

}  // namespace

// Members are initialised in the order the class declares them, so each panel has to be declared
// ahead of the motion that is handed it. The overlays start inactive, while the mask, the button
// row and the other plain elements get the default state.
Navigation::Navigation(const NavigationRefs& refs, GameUI& ui, Actions& actions)
    : eventWin(Hidden(refs.elements, "page/eventWin")),
      medal(Hidden(refs.elements, "page/medal")),
      tutorial(Hidden(refs.elements, "page/tutorial")),
      purchaseHints(Hidden(refs.elements, "panel/purchaseHints")),
      hintsPurchased(Hidden(refs.elements, "panel/hintsPurchased")),
      eventDialog(Hidden(refs.elements, "panel/eventDialog")),
      eventComplete(Hidden(refs.elements, "panel/eventComplete")),
      eventConfetti(Hidden(refs.elements, "panel/eventConfetti")),
      connecting(Hidden(refs.elements, "panel/connecting")),
      touchShield(Hidden(refs.elements, "panel/touchShield")),
      boardMask(refs.elements, "game/board/mask"),
      buttonRow(refs.elements, "home/buttonRow"),
      homeSettings(refs.elements, "home/button/settings"),
      boardFrame(refs.elements, "game/board/frame"),
      bottomBar(refs.elements, "game/bottomBar"),
      eventWinMotion_(refs.kit, eventWin),
      medalMotion_(refs.kit, medal),
      purchaseHintsMotion_(refs.kit, purchaseHints),
      hintsPurchasedMotion_(refs.kit, hintsPurchased),
      eventDialogMotion_(refs.kit, eventDialog),
      elements_(refs.elements),
      scheduler_(refs.scheduler),
      network_(refs.network),
      localisation_(refs.localisation),
      sound_(refs.sound),
      gameManager_(refs.gameManager),
      toasts_(refs.toasts),
      links_(refs.links),
      actions_(actions),
      ui_(ui) {
    // Registration comes last, once every element exists, because the actions hold references to
    // these elements and to this object. Both must stay alive as long as the actions can be
    // invoked.
    RegisterActions(actions);
    RegisterTimelineActions(actions);
}

// The waiting steps capture this object, so any still pending are cancelled before it goes.
Navigation::~Navigation() {
    for (Scheduler::Handle handle : pending_) scheduler_.Cancel(handle);
}

// Runs a step later and remembers its handle for the destructor. Delayed work that touches this
// object should go through here rather than straight to the scheduler.
void Navigation::After(double delay, std::function<void()> step) {
    // Handles of steps that have already run are dropped first, so the list does not grow with
    // every call.
    std::erase_if(pending_, [this](Scheduler::Handle h) { return !scheduler_.IsPending(h); });
    pending_.push_back(scheduler_.After(delay, std::move(step)));
}

// Blocks touches at once and lifts the block after the delay. ClickShieldBool has no timer: a
// shield it raises stays up until something else lowers it.
void Navigation::ClickShield(double delay) {
    ui_.clickShield.SetActive(true);
    After(delay, [this] { ui_.clickShield.SetActive(false); });
}

void Navigation::ClickShieldBool(bool value) {
    ui_.clickShield.SetActive(value);
}

void Navigation::BoardRefresh() {
    ui_.navigator.BoardRefresh();
    // The win animations are removed and the home panel set up again only after the refresh's fade
    // time, not while the fade is still running.
    After(Navigator::kRefreshFade, [this] {
        links_.DestroyWinAnimations();
        ui_.SetUpHomePanel();
    });
}

// Wakes every inactive element for a moment, then puts the same ones back to sleep. Elements that
// were already active are not recorded, so the second step does not switch them off.
void Navigation::StartObjectLoad() {
    std::vector<std::string> woken;
    for (std::string& path : elements_.Paths()) {
        // The path comes from the registry itself, so the lookup is used without a null check
        // here, unlike in the delayed step.
        ui::Element* element = elements_.Find(path);
        if (element->active()) continue;
        element->SetActive(true);
        woken.push_back(std::move(path));
    }
    // By path: an element may be gone by then.
    After(kObjectLoadTime, [this, woken = std::move(woken)] {
        for (const std::string& path : woken) SetActive(path, false);
    });
}

// Keeps the order of kPanels. An active toast page is left out while "toast/layer" is inactive,
// because a panel's own flag says nothing about its parent.
std::vector<std::string> Navigation::ShownPanels() const {
    std::vector<std::string> shown;
    for (std::string_view path : kPanels) {
        if (ShowsWithin(path)) shown.emplace_back(path);
    }
    return shown;
}

bool Navigation::CoversBoard() const {
    // The shield and an open dialog settle the answer before the panels are searched.
    if (ui_.clickShield.active() || ui_.dialogs().IsOpen()) return true;
    // Home's row is left out: in the window its own taps start the board, and a game can be set
    // up under it.
    return std::ranges::any_of(kPanels, [this](std::string_view path) {
        // The game's own panel is skipped, as it shows during normal play. Anything else in the
        // list counts, so "toast/layer" alone covers the board even with no toast page on it.
        return !path.starts_with("home/") && path != "tabs" && path != "game/panel" &&
               ShowsWithin(path);
    });
}

// A path with no element behind it counts as not shown, so the panel lists may name elements that
// have not been created.
bool Navigation::Shows(std::string_view path) const {
    const ui::Element* element = elements_.Find(path);
    return element != nullptr && element->active();
}

// Checks the panel and its direct parent. "dialog/newGame" needs "dialog/window" active as well,
// while "panel/help" has no parent and needs only itself.
bool Navigation::ShowsWithin(std::string_view path) const {
    const std::string_view parent = ParentOf(path);
    return Shows(path) && (parent.empty() || Shows(parent));
}

// Takes at most one step for each call: the first matching case acts and returns, and the cases
// below it are not looked at.
void Navigation::Back() {
    // A rewarded video covers every screen while it plays: nothing under it steps back.
    if (ui_.clickShield.active() || gameManager_.rvActive) return;
    // The topmost first: a settings page over its toast, a toast over a page or game, a panel
    // over the game, then the game itself, then a side page of the home row.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"toast/settings/themes", "GameUI.GoThemesToSettings"},
        {"toast/settings/language", "GameUI.GoLanguageToSettings"},
        {"toast/settings/privacy", "GameUI.GoPrivacyToHome"},
        {"toast/stats/reset", "GameUI.GoDialogStats"},
        {"toast/settings", "GameUI.GoSettingsToGame"},
        {"toast/stats", "GameUI.GoStatsToHome"},
        {"toast/awards", "GameUI.GoAwardsToHome"},
        {"toast/shop", "GameUI.GoShopToHome"},
        {"page/medal", "GameUI.GoMedalToHome"},
        {"panel/purchaseHints", "GameUI.GoPurchaseHintsToGame"},
        {"panel/hintsPurchased", "GameUI.GoHintsPurchasedToGame"},
        {"panel/help", "HelpDialog.Hide"},
        {"dialog/newGame", "GameUI.CancelGame"},
        {"dialog/continue", "GameUI.GoContinueDialogToGame"},
        {"dialog/eventWelcome", "EventManager.HideWelcome"},
        {"dialog/eventPlayRestart", "EventManager.CancelPlayRestart"},
        {"dialog/freeCoins", "FreeCoinsDialog.Hide"},
    };
    // The first row that shows wins, so the order of the table is the rule. With both the themes
    // page and the settings toast active, Back runs GoThemesToSettings and leaves the toast for
    // the next call. Steps are invoked by name, so each must match a registered action exactly.
    for (const auto& [path, step] : steps) {
        if (ShowsWithin(path)) {
            actions_.Invoke(step);
            return;
        }
    }
    // A result dialog is answered, not left; the board viewed after a loss goes back to it.
    if (Shows("dialog/window")) return;
    // Reached only when no listed panel and no dialog window shows. Viewing the board has to be
    // tested before leaving the game, since the dialog window is off at that time and the check
    // above does not catch it.
    if (ui_.IsInGame()) {
        if (ui_.dialogs().IsViewingBoard()) return ui_.GoViewBoardToContinue();
        return ui_.GoGameToMenu();
    }
    // The collection lies over the calendar on the daily page, so it closes to the calendar first
    // and a further Back goes home.
    if (ui_.homeRow.collectionPage.active() && ui_.tabs.current() == HomePage::daily) {
        return GoCollectionToCallendar();
    }
    // On the home page with nothing open, Back does nothing.
    if (ui_.tabs.current() != HomePage::home) ui_.tabs.HomeTab();
}

// Gives the timelines their vocabulary: each entry becomes an action they can call by name, so
// renaming one here breaks whatever calls it by the old name.
void Navigation::RegisterTimelineActions(Actions& actions) {
    // The element is captured by reference and the flag by value, so the resulting function acts
    // on the live element whenever it is called.
    const auto show = [](ui::Element& element, bool active) {
        return std::function<void()>([&element, active] { element.SetActive(active); });
    };
    // The two DialogsButtons entries work through the shield and so run the other way round:
    // enabling the buttons switches the shield off, disabling them switches it on.
    const std::pair<const char*, std::function<void()>> panels[] = {
        {"GameBarsOn", show(ui_.gamePanel, true)},
        {"GameBarsOff", show(ui_.gamePanel, false)},
        {"TutorialOn", show(tutorial, true)},
        {"TutorialOff", show(tutorial, false)},
        {"BoardMaskOn", show(boardMask, true)},
        {"BoardMaskOff", show(boardMask, false)},
        {"CalendarPanelOn", show(ui_.homeRow.calendarPage, true)},
        {"CalendarPanelOff", show(ui_.homeRow.calendarPage, false)},
        {"CollectionPanelOn", show(ui_.homeRow.collectionPage, true)},
        {"CollectionPanelOff", show(ui_.homeRow.collectionPage, false)},
        {"EnableEventsPanel", show(ui_.homeRow.eventsPage, true)},
        {"DisableEventsPanel", show(ui_.homeRow.eventsPage, false)},
        {"DisableEventCompletePanel", show(eventComplete, false)},
        {"DisableWinEventPanel", show(eventWin, false)},
        {"DisableButtonRow", show(buttonRow, false)},
        {"EnableButtonRow", show(buttonRow, true)},
        {"EventConfettiShow", show(eventConfetti, true)},
        {"EventConfettiHide", show(eventConfetti, false)},
        {"ConnectingPanelOn", show(connecting, true)},
        {"ConnectingPanelOff", show(connecting, false)},
        {"EnableDialogsButtons", show(ui_.clickShield, false)},
        {"DisableDialogsButtons", show(ui_.clickShield, true)},
        {"HomeParentPanelOn",
         [this] {
             // The board window is an element of its own with its own flag, so it is switched
             // together with the home panel, here and in the entry that turns them off.
             ui_.homePanel.SetActive(true);
             ui_.homeBoard.gamePanelHomeWindow.SetActive(true);
         }},
        {"HomeParentPanelOf",
         [this] {
             ui_.homePanel.SetActive(false);
             ui_.homeBoard.gamePanelHomeWindow.SetActive(false);
         }},
        {"ButtonsRowAlpha", [this] { buttonRow.SetAlpha(1.0f); }},
        {"BoardRefresh", [this] { BoardRefresh(); }},
        {"StartObjectLoad", [this] { StartObjectLoad(); }},
        {"AlphaGameTopButtons", [this] { SetTopButtonsAlpha(0.5f); }},
        {"ReAlphaGameTopButtons", [this] { SetTopButtonsAlpha(1.0f); }},
        {"LoadingBGOff", [this] { SetActive("loading/background", false); }},
        {"ToastOff", [this] { toasts_.ToastOff(); }},
        {"HomeTransOff", [this] { ui_.homeTrans = false; }},
        {"AnimateBoardScaleToGame", [this] { ui_.homeRow.AnimateHomeToGame(); }},
        {"AnimateGameToBoardScale", [this] { ui_.homeRow.AnimateGameToHome(); }},
        {"SetGamePanelMiddleScale",
         [this] { ui_.homeRow.SetGamePanelMiddleScale(ui_.zoom.View()); }},
        {"SetInitialBoardScale", [this] { ui_.homeRow.SetInitialBoardScale(); }},
    };
    // The prefix is added here, so "GameBarsOn" is called as "GameUI.GameBarsOn".
    for (const auto& [name, op] : panels) actions.Register(std::string("GameUI.") + name, op);
    // Member function pointers let one loop bind all the sounds; a new one needs only a row with a
    // method that takes no arguments and returns nothing.
    const std::pair<const char*, void (SoundManager::*)()> sounds[] = {
        {"ButtonPop", &SoundManager::ButtonPopSFX},
        {"MenuSwipe", &SoundManager::MenuSwipeSFX},
        {"MenuSwipeBack", &SoundManager::MenuSwipeBackSFX},
        {"Toggle", &SoundManager::MenuToggleSFX},
        {"SfxTileFlip", &SoundManager::TileFlip},
        {"SfxSmokeWhoosh", &SoundManager::SmokeWhoosh},
        {"SfxFanfare1", &SoundManager::Fanfare1},
        {"SfxFanfare2", &SoundManager::Fanfare2},
        {"SfxTrophy", &SoundManager::TrophySFX},
        {"RecordJingle", &SoundManager::RecordSFX},
    };
    for (const auto& [name, play] : sounds) {
        // The pointer is copied into the function because the table is local and gone once this
        // method returns.
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, play = play] { (sound_.*play)(); }));
    }
    // The second blocker: at once, or faded in and out by its own states.
    actions.Register("TouchShield.On", show(touchShield, true));
    // These two set the element's flag directly, while the Go pair below leaves the change to the
    // navigator's states.
    actions.Register("TouchShield.Off", show(touchShield, false));
    actions.Register("TouchShield.GoTouchShieldOn", [this] { ui_.navigator.Go("touchShield_on"); });
    actions.Register("TouchShield.GoTouchShieldOff",
                     [this] { ui_.navigator.Go("touchShield_off"); });
    // An action's argument arrives as a number, so 0 lowers the shield and any other value raises
    // it.
    actions.Register("GameUI.ClickShieldBool",
                     [this](const ActionArg& arg) { ClickShieldBool(arg.Number() != 0); });
    // Here the number is the time until the shield lifts, passed on as the delay.
    actions.Register("GameUI.ClickShield",
                     [this](const ActionArg& arg) { ClickShield(arg.Number()); });
}

// Changes only the opacity of the three controls: 0.5 from AlphaGameTopButtons, back to 1 from
// ReAlphaGameTopButtons. Their active flags are left alone.
void Navigation::SetTopButtonsAlpha(float alpha) {
    TopBar& bar = ui_.topBar;
    for (ui::Element* button : {&bar.backButton, &bar.settingsButton, &bar.smiley}) {
        button->SetAlpha(alpha);
    }
}

// An unknown path is ignored. StartObjectLoad depends on that, since an element it woke may have
// been removed before the delayed step runs.
void Navigation::SetActive(std::string_view path, bool active) {
    if (ui::Element* element = elements_.Find(path)) element->SetActive(active);
}

}  // namespace sapper
