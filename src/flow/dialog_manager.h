// The one dialog window: its kinds as groups of elements, the window's paddings, its opening and
// closing with the input they shield, the win kinds' turning rays and reward offers, and the
// kinds it opens itself (the three lose dialogs, the standard, daily and month-complete wins, the
// new-game dialog, and the event page's two dialogs and the daily bonus for their components,
// which sit below this folder).
//
// Adding a kind: call AddGroup(name, count, shared, rays) once while the scene is built; it gives
// the elements "dialog/<name>" (active while the kind shows) and "dialog/<name>/<i>" for each
// position not shared. A plain kind then opens with Open(group, top padding); one that switches
// elements runs ResetDialog, shows its group (ShowAll), hides what it switches off, sets the
// paddings and calls Show (or OpenWin for a win kind, whose window then appears with ShowWin when
// the win animation ends). Its buttons check Accepts(group) and close with Hide. The tutorial's
// end is a plain kind without a title: AddGroup("tutorialEnd", n), then Open(group, noTitle). A
// win kind passes its ray pair: its positions 4 and 5 are the reward offer, its
// "dialog/<name>/multiplier" label shows the multiplier, and its rays turn while its position 0
// shows. In QML, add the kind's file to the list in dialogs/DialogWindow.qml.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_mode.h"
#include "flow/dialog_group.h"
#include "platform/animator.h"
#include "platform/element.h"
#include "platform/scheduler.h"
#include "presentation/anim_transitions.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class DailyBonusManager;
class DVR;
class EventManager;
class GameEconomy;
class GameUI;
class Localisation;
class Log;
class MusicManager;
class PublisherKit;
class Tweener;

// The prize wheel the win dialogs' reward button opens.
class SpinWheel {
  public:
    virtual ~SpinWheel() = default;
    virtual void Show() = 0;
};

struct DialogManagerRefs {
    ui::ElementRegistry& elements;
    AnimKit& kit;
    Scheduler& scheduler;
    Tweener& tweener;
    const Log& log;
    const Localisation& localisation;
    MusicManager& music;
    AnalyticsManager& analytics;
    const PublisherKit& publisher;
    const DVR& dvr;
    GameEconomy& economy;
    GameUI& ui;
    SpinWheel& spinWheel;
    // Own the roots of their kinds, and the bonus its video offer.
    EventManager& events;
    DailyBonusManager& dailyBonus;
};

class DialogManager {
  public:
    // Top paddings of the window's layout, and bottom ones.
    static constexpr float withTitle = 46.0f;
    static constexpr float noTitle = 40.0f;
    static constexpr float winStyle = 52.0f;
    static constexpr float loseStyle = 40.0f;
    static constexpr double kLoseDelay = 1.0;
    static constexpr double kWelcomeDelay = 0.3;
    static constexpr double kShowShield = 0.2;
    static constexpr double kOpenDuration = 0.25;
    // dialogTransOut's duration.
    static constexpr double kExitDuration = 0.2;
    static constexpr float kRayDegreesPerSecond = 10.0f;
    // When the window's state "trans_game_windialog" calls the jingle and the end of the win
    // animation.
    static constexpr double kJingleAt = 0.0;
    static constexpr double kEndOfAnimationAt = 1.0;
    // Positions the lose kinds switch.
    static constexpr std::size_t kLosePositions = 14;

    // Registers "DialogManager.<Operation>" for the new-game dialog's and the win kinds'
    // buttons. The window's timeline calls "GameUI.TriggerWinAnimation", "GameUI.WinJingle" and
    // "GameUI.EndOfWinAnimation".
    DialogManager(const DialogManagerRefs& refs, Actions& actions);
    ~DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // A new kind (see the top of this file). A name taken already gives the kind it names, with
    // a warning.
    DialogGroup& AddGroup(const std::string& name, std::size_t count,
                          std::vector<DialogGroup::Shared> shared = {},
                          std::optional<std::size_t> rays = std::nullopt);
    // Also hidden when the prize wheel opens (the event win's medal button and its spacer).
    void HideOnSpinWheel(ui::Element& element) { spinHides_.push_back(&element); }

    // The revive prices and the multiplier labels.
    void Start();
    // Per frame: the rays of a win kind turn while it shows.
    void Update(double dt);

    // The window. Show: the music leaves the game, the window pops open and takes touches
    // kShowShield later. Hide: input shielded while it fades out, then it is off with the reward
    // text, confetti and every kind (TurnOffDialog); the music goes back into a game that shows. A
    // kind still waiting to appear is called off.
    void Show();
    void Hide();
    void ResetDialog();
    void TurnOffDialog();
    void SetPaddings(float top, float bottom);
    // Raises the click shield now and lowers it `seconds` later.
    void ClickShield(double seconds);
    // A kind shown as it is: the window appears `after` seconds later, input shielded meanwhile.
    void Open(DialogGroup& group, float top = withTitle, double after = 0.0);

    // The window shows, is not leaving, and nothing shields it.
    bool Accepts() const;
    bool Accepts(const DialogGroup& group) const { return Accepts() && group.Showing(); }
    // Open or on its way: shown and not leaving, or a kind waiting to appear.
    bool IsOpen() const;

    // Whether a rewarded video is ready to offer; the offer is reported.
    bool SetUpRewarded(std::string_view type);
    bool SetUpCoinMultiplier() { return SetUpRewarded("CoinMultiplier"); }
    void UpdateUseCoinAmount();
    void RewardedMultiplierText();

    // The lose kinds: revive offer only for a balance that covers PRICE_REVIVE; the window
    // appears kLoseDelay later, input shielded meanwhile.
    void LoseStandard() { Lose(loseStandard); }
    void LoseDaily() { Lose(loseDaily); }
    void LoseEvent() { Lose(loseEvent); }
    // The lose kind of a game of this kind.
    void Lose(GameKind kind) { Lose(LoseGroup(kind)); }
    DialogGroup& LoseGroup(GameKind kind) const;
    // The running game's lose kind takes touches with its revive offer.
    bool OffersRevive() const;
    // The board view after a loss: the window steps aside with its return button showing, and
    // comes back without any revive offer.
    void ViewBoard();
    void BackFromBoard();
    bool IsViewingBoard() const { return viewBoardContinue.active(); }
    void DisableSecondChance();

    // A win kind: shown with its reward offer only while a video is ready (or always when
    // offerWithoutVideo), confetti when asked, then the window's win state plays.
    struct WinLook {
        bool offerWithoutVideo = false;
        float bottom = winStyle;
        bool confetti = true;
    };
    void OpenWin(DialogGroup& group, const WinLook& look);
    // The statistics rows hidden for a custom board.
    void WinStandard();
    // A day won, and the win completing its month (no confetti: its trophy shows instead).
    void WinDaily() { OpenWin(winDaily, {}); }
    void WinDailyMonth() { OpenWin(winDailyMonth, {.confetti = false}); }
    // The window of the last win kind set up, as it was, even after another kind (the rating
    // prompt) stood in front of it.
    void ShowWin();
    // From a win kind's reward offer, or from the medal page's while that page shows it.
    void ShowSpinWheel();

    void NewGame();
    void NewGameSelector(std::string_view difficulty);
    void PlayNewGameButton();
    void NewGameCancelButton();

    // The event page's welcome, shown kWelcomeDelay later, and its choice for a started level.
    void EventWelcome() { Open(eventWelcome, withTitle, kWelcomeDelay); }
    void EventPlayRestart() { Open(eventPlayRestart); }
    // With the collect and bottom areas; position 6, the doubled claim, only while a video is
    // ready.
    void DailyBonus();

    ui::Element dialog;                   // "dialog/window"
    ui::Element dialogScalerCanvasGroup;  // "dialog/window/fade": the window's alpha
    // The window's exit, built before its entry so an opening resets and then pops in.
    SimpleTransitionOut dialogTransOut;
    TransitionIn dialogTransIn;
    ui::Element vlg;          // "dialog/window/layout": size = (top, bottom) padding
    ui::Element collectArea;  // "dialog/collectArea"
    ui::Element bottomArea;   // "dialog/bottomArea"
    ui::Element confetti;     // "dialog/confetti"
    ui::Element rewardText;   // "dialog/rewardText"
    std::array<std::unique_ptr<ui::Element>, 6> Godray;  // "dialog/ray/<i>"
    ui::Element fakeTime;           // "dialog/lose/time": the clock frozen at the loss
    ui::Element viewBoardContinue;  // "game/viewBoard/continue": back to the dialog
    // "dialog/<lose kind>/price"; "dialog/<win kind>/multiplier" and the medal page's
    // "event/win/multiplier".
    std::vector<std::unique_ptr<ui::Element>> useCoinsAmount;
    std::vector<std::unique_ptr<ui::Element>> rewardMultiplierText;
    Animator amt;

  private:
    ui::ElementRegistry& registry_;
    const Log& log_;
    std::vector<std::unique_ptr<DialogGroup>> groups_;

  public:
    DialogGroup& loseStandard;
    DialogGroup& loseDaily;
    DialogGroup& loseEvent;
    DialogGroup& winStandard;
    DialogGroup& winDaily;
    DialogGroup& winDailyMonth;
    DialogGroup& newGame;
    DialogGroup& eventWelcome;
    DialogGroup& eventPlayRestart;
    DialogGroup& dailyBonus;

  private:
    struct Win {
        DialogGroup* group = nullptr;
        bool offer = false;
        WinLook look;
    };

    DialogGroup& AddLose(const std::string& name);
    void Lose(DialogGroup& group);
    void CancelAppear();
    void Appear(double after);
    bool MedalPageOffers() const;
    void ApplyWin();
    void RegisterActions(Actions& actions);

    Scheduler& scheduler_;
    Tweener& tweener_;
    const Localisation& localisation_;
    MusicManager& music_;
    AnalyticsManager& analytics_;
    const PublisherKit& publisher_;
    const DVR& dvr_;
    GameEconomy& economy_;
    GameUI& ui_;
    SpinWheel& spinWheel_;
    std::vector<ui::Element*> spinHides_;
    Win win_;
    Scheduler::Handle appear_ = 0;
    Scheduler::Handle turnOff_ = 0;
    std::vector<Scheduler::Handle> shieldLowerings_;
    bool leaving_ = false;
};

}  // namespace sapper
