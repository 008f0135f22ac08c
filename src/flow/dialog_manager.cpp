// The dialog window itself: its kinds, opening and closing, the shield over them, the paddings,
// the reward offers' texts and the rays.
#include "flow/dialog_manager.h"

#include <algorithm>
#include <cmath>

#include "calendar/event_manager.h"
#include "economy/daily_bonus.h"
#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/publisher_kit.h"
#include "platform/tweener.h"
#include "presentation/music_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

// The exit shrinks the window to nine tenths of its size while it fades.
constexpr float kExitScale = 0.9f;

// Builds an element that starts switched off, so nothing of the dialog window can be seen before
// the first opening.
ui::Element Hidden(ui::ElementRegistry& registry, const char* path) {
    return ui::Element(registry, path, {.active = false});
}

}  // namespace

// The members are initialised in the order the header declares them, whatever the order of this
// list. The kinds call AddGroup and AddLose while the object is still being built, so those two
// may use only what is declared earlier: the registry, the log, the group list and the two label
// lists. The scheduler, the economy and the other references after the kinds are not bound yet,
// which is why the shared elements come from refs.
DialogManager::DialogManager(const DialogManagerRefs& refs, Actions& actions)
    : dialog(Hidden(refs.elements, "dialog/window")),
      dialogScalerCanvasGroup(refs.elements, "dialog/window/fade"),
      dialogTransOut(refs.kit, dialog),
      dialogTransIn(refs.kit, dialog),
      vlg(refs.elements, "dialog/window/layout", {.size = {withTitle, winStyle}}),
      collectArea(Hidden(refs.elements, "dialog/collectArea")),
      bottomArea(Hidden(refs.elements, "dialog/bottomArea")),
      confetti(Hidden(refs.elements, "dialog/confetti")),
      rewardText(Hidden(refs.elements, "dialog/rewardText")),
      fakeTime(refs.elements, "dialog/lose/time", {.text = "00:00"}),
      viewBoardContinue(Hidden(refs.elements, "game/viewBoard/continue")),
      amt(refs.elements, actions, refs.tweener, refs.log),
      registry_(refs.elements),
      log_(refs.log),
      loseStandard(AddLose("loseStandard")),
      loseDaily(AddLose("loseDaily")),
      loseEvent(AddLose("loseEvent")),
      winStandard(AddGroup(
          "winStandard", 7,
          {{4, &refs.economy.winStandardRewardButton}, {5, &refs.economy.winStandardSpacer}}, 0)),
      winDaily(AddGroup(
          "winDaily", 7,
          {{4, &refs.economy.winDailyRewardButton}, {5, &refs.economy.winDailySpacer}}, 1)),
      winDailyMonth(AddGroup(
          "winDailyMonth", 7,
          {{4, &refs.economy.winDailyMonthRewardButton}, {5, &refs.economy.winDailyMonthSpacer}},
          2)),
      newGame(AddGroup("newGame", 4)),
      eventWelcome(AddGroup("eventWelcome", 4, {{DialogGroup::kRoot, &refs.events.welcomeDialog}})),
      eventPlayRestart(
          AddGroup("eventPlayRestart", 4, {{DialogGroup::kRoot, &refs.events.playRestartDialog}})),
      dailyBonus(AddGroup("dailyBonus", 7,
                          {{DialogGroup::kRoot, &refs.dailyBonus.dialog},
                           {5, &refs.dailyBonus.claim},
                           {6, &refs.dailyBonus.claimX2}})),
      scheduler_(refs.scheduler),
      tweener_(refs.tweener),
      localisation_(refs.localisation),
      music_(refs.music),
      analytics_(refs.analytics),
      publisher_(refs.publisher),
      dvr_(refs.dvr),
      economy_(refs.economy),
      ui_(refs.ui),
      spinWheel_(refs.spinWheel) {
    dialogTransOut.transType = SimpleTransitionOut::ScaleAndFade;
    dialogTransOut.scale = kExitScale;
    dialogTransOut.easeType = EaseType::easeInQuad;
    dialogTransOut.duration = kExitDuration;
    // The fade works on this element's alpha, and ResetDialog puts it back to 1 before another
    // kind is set up.
    dialogTransOut.canvasGroup = &dialogScalerCanvasGroup;
    dialogTransIn.transType = TransitionIn::Grow;
    dialogTransIn.easeType = EaseType::easeOutBack;
    dialogTransIn.duration = kOpenDuration;
    // The medal page offers the multiplier too, and its offer leaves when the wheel opens.
    rewardMultiplierText.push_back(
        std::make_unique<ui::Element>(refs.elements, "event/win/multiplier"));
    // The medal page is no DialogGroup, so the loop in ShowSpinWheel that hides positions 4 and 5
    // would miss these two.
    HideOnSpinWheel(refs.economy.winEventRewardButton);
    HideOnSpinWheel(refs.economy.winEventSpacer);
    // Two rays for each ray index: index 0 owns rays 0 and 1, index 2 owns rays 4 and 5.
    for (std::size_t i = 0; i < Godray.size(); ++i) {
        Godray[i] = std::make_unique<ui::Element>(refs.elements, "dialog/ray/" + std::to_string(i));
    }
    // Only defined here; OpenWin plays it. The jingle shares time 0 with the animation's trigger,
    // and the end is called one second in.
    amt.Define("trans_game_windialog",
               {.calls = {{.time = 0.0, .action = "GameUI.TriggerWinAnimation"},
                          {.time = kJingleAt, .action = "GameUI.WinJingle"},
                          {.time = kEndOfAnimationAt, .action = "GameUI.EndOfWinAnimation"}}});
    RegisterActions(actions);
}

// The scheduled callbacks capture this object, so any still pending must be called off before it
// goes.
DialogManager::~DialogManager() {
    CancelAppear();
    scheduler_.Cancel(turnOff_);
    for (Scheduler::Handle h : shieldLowerings_) scheduler_.Cancel(h);
}

// The groups sit behind unique pointers, so the references handed out stay valid while the list
// grows. The ray index may be 0 to 2: Update looks up rays 2n and 2n + 1 of six, and an index of 3
// would throw there.
DialogGroup& DialogManager::AddGroup(const std::string& name, std::size_t count,
                                     std::vector<DialogGroup::Shared> shared,
                                     std::optional<std::size_t> rays) {
    for (const auto& group : groups_) {
        if (group->name() != name) continue;
        // The second call's count, shared elements and ray index are dropped, so its caller may
        // get a group of another size.
        log_.Warn("dialog kind \"" + name + "\" added twice; the first one is kept");
        return *group;
    }
    groups_.push_back(
        std::make_unique<DialogGroup>(registry_, name, count, std::move(shared), rays));
    // The label gets its text from RewardedMultiplierText, so a win kind added after Start needs
    // that call again.
    if (rays) {
        rewardMultiplierText.push_back(
            std::make_unique<ui::Element>(registry_, "dialog/" + name + "/multiplier"));
    }
    return *groups_.back();
}

void DialogManager::Start() {
    UpdateUseCoinAmount();
    RewardedMultiplierText();
}

// Expects seconds: at 10 degrees a second, a frame of 0.5 turns the rays by 5 degrees.
void DialogManager::Update(double dt) {
    const float turn = kRayDegreesPerSecond * static_cast<float>(dt);
    for (const auto& group : groups_) {
        // Position 0 stands for the whole kind; the size is tested first because an empty group
        // has no position to read.
        if (!group->rays() || group->size() == 0 || !(*group)[0].active()) continue;
        ui::Element& first = *Godray.at(2 * *group->rays());
        ui::Element& second = *Godray.at(2 * *group->rays() + 1);
        // Kept within a turn, so that a dialog left open for hours turns as smoothly as at first.
        first.SetRotation(std::fmod(first.rotation() + turn, 360.0f));
        // The second ray turns the other way. fmod keeps the sign, so its angle runs from 0 down
        // towards -360: -358 less 5 is -363, which becomes -3.
        second.SetRotation(std::fmod(second.rotation() - turn, 360.0f));
    }
}

// Shows whatever kind the groups hold at this moment, so the kind has to be set up before the
// call.
void DialogManager::Show() {
    CancelAppear();
    // Without this, a window reopened during its exit would be switched off by the earlier Hide's
    // callback.
    scheduler_.Cancel(turnOff_);
    turnOff_ = 0;
    leaving_ = false;
    // Over home the music keeps its menu layer: asking again would restart a fade under way.
    if (ui_.IsInGame()) music_.Focus(false);
    dialog.SetActive(true);
    // Every showing pops in, over a kind already open too.
    dialogTransOut.EnableNow();
    // Must follow the exit's reset, so that the entry sets the state the window opens from.
    dialogTransIn.EnableNow();
    // The shield lasts 0.2 seconds and the pop 0.25, so touches count again just before the window
    // has settled.
    ClickShield(kShowShield);
}

void DialogManager::Hide() {
    CancelAppear();
    // A second Hide during the exit changes nothing, so the exit and its callback are never
    // started twice.
    if (!dialog.active() || leaving_) return;
    // From here Accepts and IsOpen answer false, although the window stays active until its exit
    // has played.
    leaving_ = true;
    ClickShield(dialogTransOut.Span());
    dialogTransOut.TransitionOut();
    turnOff_ = scheduler_.After(dialogTransOut.Span(), [this] {
        turnOff_ = 0;
        leaving_ = false;
        dialog.SetActive(false);
        TurnOffDialog();
    });
    // The music returns as the exit starts, not when the window is gone.
    if (ui_.IsInGame()) music_.Focus(true);
}

// Clears the way for the next kind: a cut-off exit may have left the window partly faded. The
// window itself is neither opened nor closed.
void DialogManager::ResetDialog() {
    dialogScalerCanvasGroup.SetAlpha(1.0f);
    collectArea.SetActive(false);
    bottomArea.SetActive(false);
    for (const auto& group : groups_) group->HideAll();
}

void DialogManager::TurnOffDialog() {
    rewardText.SetActive(false);
    confetti.SetActive(false);
    // A closed window shows no kind.
    for (const auto& group : groups_) group->HideAll();
}

void DialogManager::SetPaddings(float top, float bottom) {
    vlg.SetSize({top, bottom});
}

void DialogManager::ClickShield(double seconds) {
    ui_.clickShield.SetActive(true);
    // The handles are kept just so the destructor can cancel them; dropping the finished ones
    // stops the list growing with each opening.
    std::erase_if(shieldLowerings_,
                  [this](Scheduler::Handle h) { return !scheduler_.IsPending(h); });
    shieldLowerings_.push_back(
        scheduler_.After(seconds, [this] { ui_.clickShield.SetActive(false); }));
}

// Elements and paddings switch at once, even with a delay; only the window's showing waits.
void DialogManager::Open(DialogGroup& group, float top, double after) {
    ResetDialog();
    group.ShowAll();
    SetPaddings(top, winStyle);
    if (after > 0.0) return Appear(after);
    Show();
}

// One kind can wait at a time, so a new call replaces the one before. No lowering of the shield is
// scheduled here: the Show that follows does it. A loss thus blocks touches for 1.0 + 0.2 seconds.
void DialogManager::Appear(double after) {
    CancelAppear();
    ui_.clickShield.SetActive(true);
    appear_ = scheduler_.After(after, [this] {
        // Cleared before Show, because a nonzero handle means a kind is still waiting.
        appear_ = 0;
        Show();
    });
}

// The shield belongs to the whole game UI, so one raised elsewhere, as by the boosters, blocks the
// dialog's buttons too.
bool DialogManager::Accepts() const {
    return dialog.active() && !leaving_ && !ui_.clickShield.active();
}

// Ignores the shield, unlike Accepts: during the wait after a loss this is true while Accepts is
// false.
bool DialogManager::IsOpen() const {
    return (dialog.active() && !leaving_) || appear_ != 0;
}

// Each true answer sends a report, so call it once per offer and keep the result, as OpenWin does.
bool DialogManager::SetUpRewarded(std::string_view type) {
    if (!publisher_.IsRewardedVideoAvailable()) return false;
    analytics_.RewardedSuggested(ui_.gameType, type);
    return true;
}

void DialogManager::UpdateUseCoinAmount() {
    const std::string price = std::to_string(dvr_.PRICE_REVIVE());
    for (const auto& label : useCoinsAmount) label->SetText(price);
}

// With a multiplier of 3 the labels read "x3 " followed by the localised word.
void DialogManager::RewardedMultiplierText() {
    const std::string text =
        "x" + std::to_string(dvr_.REWARDED_MULTIPLIER()) + " " + localisation_.Text("COMMON_COINS");
    for (const auto& label : rewardMultiplierText) label->SetText(text);
}

void DialogManager::CancelAppear() {
    scheduler_.Cancel(appear_);
    // IsOpen reads this handle, so leaving it set would keep a cancelled kind counted as open.
    appear_ = 0;
}

void DialogManager::RegisterActions(Actions& actions) {
    RegisterOperations(actions, "DialogManager", *this,
                       {{"NewGame", &DialogManager::NewGame},
                        {"PlayNewGameButton", &DialogManager::PlayNewGameButton},
                        {"NewGameCancelButton", &DialogManager::NewGameCancelButton},
                        {"ShowSpinWheel", &DialogManager::ShowSpinWheel}});
    // Registered apart from the others because it takes the action's text as its difficulty.
    actions.Register("DialogManager.NewGameSelector",
                     [this](const ActionArg& arg) { NewGameSelector(arg.text); });
}

}  // namespace sapper
