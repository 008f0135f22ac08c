// Screen navigation around the game-flow controller: every Go*/Tab* operation, the toasts, the
// small operations the transitions' timelines call, the click and touch shields, the way back
// one step (the platform's back gesture), and which panels show.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/home_panel.h"
#include "platform/element.h"
#include "platform/scheduler.h"
#include "presentation/anim_panel.h"

namespace sapper {

class Actions;
class GameManager;
class GameUI;
class Localisation;
class Network;
class ScreenLinks;
class SoundManager;
class ToastLayer;
struct DateTime;

struct NavigationRefs {
    ui::ElementRegistry& elements;
    AnimKit& kit;
    Scheduler& scheduler;
    const Network& network;
    const Localisation& localisation;
    SoundManager& sound;
    GameManager& gameManager;
    ToastLayer& toasts;
    ScreenLinks& links;
};

class Navigation {
  public:
    // Registers "GameUI.<Operation>" for every operation below that a button or a timeline
    // calls, "Tabs.<Operation>" for the tab bar and "Navigation.Back".
    Navigation(const NavigationRefs& refs, GameUI& ui, Actions& actions);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Into and out of a game (flow/navigation_go.cpp).
    void GoMenuToGame();
    void GoGameToNewGame();
    // The new-game screen's cancel: back to what was under it.
    void CancelGame();
    void GoWinEventToEvents();
    void GoWinStandardToHome();
    void GoWinDailyToCalendar();
    void GoWinMonthToAwards();
    void GoWinStandardToGame();
    void GoGameToPurchaseHints();
    void GoPurchaseHintsToGame();
    void GoGameToHintsPurchased(int num);
    void GoHintsPurchasedToGame();
    void GoHomeToMedal();
    void GoMedalToHome();
    void GoMenuToTutorial();
    void GoTutorialToGame();
    void GoEventToPlayRestart();
    void GoCalendarToCollection();
    void GoCollectionToCallendar();

    // Toasts and settings pages (flow/navigation_toasts.cpp).
    void ToastPanel(std::string_view type);
    void ToastOn();
    void ToastHide();
    void GoGameToSettings();
    void GoHomeToSettings();
    void GoSettingsToGame();
    void GoSettingsToThemes();
    void GoThemesToSettings();
    void GoSettingsToLanguage();
    void GoLanguageToSettings();
    void GoHomeToPrivacy();
    void GoPrivacyToHome();
    void GoHomeToShop();
    void GoShopToHome();
    void GoHomeToAwards();
    void GoAwardsToHome();

    // The panels of each home tab.
    void TabHome();
    void TabDaily();
    void TabEvents();
    void TabAwards();

    // Fades the board out and back in with the home screen set up under it meanwhile.
    void BoardRefresh();
    // Every inactive element active, and those same ones inactive again 0.1 s later.
    void StartObjectLoad();

    // The shields. ClickShield raises it at once and lowers it after delay seconds; each call
    // schedules its own lowering.
    void ClickShield(double delay);
    void ClickShieldBool(bool value);

    // One step back from what shows; nothing where no step back exists (the home page itself,
    // a dialog that must be answered).
    void Back();

    // The names of the panels now shown, in a fixed order.
    std::vector<std::string> ShownPanels() const;
    // The rule for the window and scripts alike: the board takes touches only with no shield
    // up, no dialog open or on its way, and no panel, page or toast over it.
    bool CoversBoard() const;

    ui::Element eventWin;        // "page/eventWin"
    ui::Element medal;           // "page/medal"
    ui::Element tutorial;        // "page/tutorial"
    ui::Element purchaseHints;   // "panel/purchaseHints"
    ui::Element hintsPurchased;  // "panel/hintsPurchased", its text "YOU_HAVE_HINTS" filled
    ui::Element eventDialog;     // "panel/eventDialog": play-or-restart, event complete
    ui::Element eventComplete;   // "panel/eventComplete"
    ui::Element eventConfetti;   // "panel/eventConfetti"
    ui::Element connecting;      // "panel/connecting"
    ui::Element touchShield;     // "panel/touchShield"
    ui::Element boardMask;       // "game/board/mask": the board clipped to its window
    ui::Element buttonRow;       // "home/buttonRow"
    ui::Element homeSettings;    // "home/button/settings": settings over the home screen
    ui::Element boardFrame;      // "game/board/frame": the board in its frame, faded as one
    ui::Element bottomBar;       // "game/bottomBar": the boosters' bar

  private:
    // The panels that rise over a screen and sink back ("trans_game_winevent", ...).
    PanelMotion eventWinMotion_;
    PanelMotion medalMotion_;
    PanelMotion purchaseHintsMotion_;
    PanelMotion hintsPurchasedMotion_;
    PanelMotion eventDialogMotion_;

  public:
  private:
    void RegisterActions(Actions& actions);
    void RegisterTimelineActions(Actions& actions);
    // A step on the main loop, cancelled if this ends first.
    void After(double delay, std::function<void()> step);
    bool Shows(std::string_view path) const;
    // Shows, and so does the panel it shows within.
    bool ShowsWithin(std::string_view path) const;
    // Elements other components own, by path.
    void SetTopButtonsAlpha(float alpha);
    void SetActive(std::string_view path, bool active);
    // A result dialog's way home: saved, hidden, the home panel set up on that page.
    void LeaveDialogFor(HomePage page);

    ui::ElementRegistry& elements_;
    Scheduler& scheduler_;
    const Network& network_;
    const Localisation& localisation_;
    SoundManager& sound_;
    GameManager& gameManager_;
    ToastLayer& toasts_;
    ScreenLinks& links_;
    const Actions& actions_;
    GameUI& ui_;
    std::vector<Scheduler::Handle> pending_;
};

}  // namespace sapper
