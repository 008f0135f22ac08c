// The placements' rewards and closing actions, and the kit's notifications taken in any order a
// kit can send them: each reward at most once, the game restored once.
#include "guide/ads_controller.h"

#include "board/board_cover.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "economy/daily_bonus.h"
#include "economy/game_economy.h"
#include "platform/actions.h"
#include "platform/preferences_store.h"
#include "platform/publisher_kit.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_settings.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

// Carries one rewarded video at a time from request to outcome. A request stores its placement in
// rewardType and moves the state to Asked; the kit's started notification moves it to Playing and
// pauses the game, the reward is paid while it plays, and closing or failing returns the state to
// None and restores the game. Every handler tests the state first, so a notification that does not
// fit is dropped. Start must run before the first request, because it subscribes to the kit.
constexpr const char* kWatchedKey = "WatchedRewardedVideo";
constexpr const char* kFirstEverKey = "FirstTakenRewardedEver";

}  // namespace

// The free-coins dialog receives this controller before the private references below it are bound,
// so its constructor must not call back into it. Actions are registered last, when everything is
// bound; their handlers capture this, so the controller has to outlive their use.
AdsController::AdsController(const AdsControllerRefs& refs, Actions& actions)
    : epicThemes(refs.prefs, refs.log, refs.epicUnlock, refs.elements),
      freeCoinsDialog(refs.dvr, *this, refs.dialogs, refs.elements),
      kit_(refs.kit),
      prefs_(refs.prefs),
      dvr_(refs.dvr),
      analytics_(refs.analytics),
      sound_(refs.sound),
      soundSettings_(refs.soundSettings),
      gameManager_(refs.gameManager),
      screen_(refs.screen),
      economy_(refs.economy),
      secondChance_(refs.secondChance),
      dailyBonus_(refs.dailyBonus),
      multipliers_(refs.multipliers),
      boardCover_(refs.boardCover) {
    RegisterActions(actions);
}

void AdsController::RegisterActions(Actions& actions) {
    struct Request {
        const char* action;
        const char* placement;
        bool fromBoard = false;
    };
    // AddHint appears twice: asked from the board it is refused while the board is covered, asked
    // from the game UI it is not.
    static constexpr Request kRequests[] = {
        {"Board.TriggerAdHint", "AddHint", true}, {"Board.TriggerAdBullseye", "AddBullseye", true},
        {"Board.TriggerAdSkip", "AddSkip", true}, {"GameUI.ShowFreeHintAd", "AddHint"},
        {"GameUI.FreeCoins", "FreeCoins"},        {"GameUI.CoinMultiplier", "CoinMultiplier"},
        {"GameUI.SecondChance", "SecondChance"},
    };
    for (const Request& request : kRequests) {
        // The row is captured by copy, and the cover is tested when the action fires, not when it
        // is registered.
        actions.Register(request.action, [this, request] {
            if (!request.fromBoard || !boardCover_.CoversBoard()) ShowRewarded(request.placement);
        });
    }
    actions.Register("GameEconomy.RvCounter", [this](const ActionArg& theme) {
        // The theme is remembered before the video is asked for, because the placement name alone
        // does not tell Grant which theme to count. A theme no video earns asks for nothing.
        if (epicThemes.RvCounter(theme.text)) ShowRewarded("EpicTheme");
    });
    actions.Register("GameUI.ShowFreeCoinsDialog", [this] { freeCoinsDialog.Show(); });
    actions.Register("FreeCoinsDialog.ClaimButton", [this] { freeCoinsDialog.ClaimButton(); });
    actions.Register("FreeCoinsDialog.Hide", [this] { freeCoinsDialog.Hide(); });
}

void AdsController::Start() {
    kit_.SetVideoHandlers({.started = [this] { OnRewardedVideoAdStartedEvent(); },
                           .rewardGranted = [this] { OnRewardedVideoAdRewardedEvent(); },
                           .closed = [this] { OnRewardedVideoAdClosedEvent(); },
                           .failed = [this] { OnRewardedVideoAdShowFailedEvent(); }});
    epicThemes.Start();
}

bool AdsController::CheckRewarded() const {
    return kit_.IsRewardedVideoAvailable();
}

bool AdsController::SetUpRewarded(std::string_view placement) {
    // An offer is reported as suggested only when a video is available to back it.
    if (!CheckRewarded()) return false;
    analytics_.RewardedSuggested(GameType(), placement);
    return true;
}

void AdsController::ShowRewarded(std::string_view placement) {
    // While a video plays its outcome belongs to the placement that asked for it.
    if (video_ == Video::Playing) return;
    rewardType = std::string(placement);
    ShowRewarded();
}

void AdsController::ShowRewarded() {
    if (video_ == Video::Playing) return;
    // The state is set before the kit is called, so a started notification sent from inside that
    // call is already accepted.
    video_ = Video::Asked;
    rewarded_ = false;
    analytics_.RewardedTriggered(rewardType == "FreeCoins" ? "UI" : GameType(), rewardType);
    kit_.ShowRewardedVideo(rewardType);
}

std::string AdsController::GameType() const {
    return std::string(screen_.mode().Name());
}

std::string AdsController::Location(bool epicInShop) const {
    // For an epic theme the opening is reported under the game type and the closing under "shop";
    // free coins are "shop" in both.
    const bool shop = rewardType == "FreeCoins" || (epicInShop && rewardType == "EpicTheme");
    return shop ? "shop" : GameType();
}

void AdsController::OnRewardedVideoAdStartedEvent() {
    if (video_ != Video::Asked) return;
    video_ = Video::Playing;
    // Taken as cut short until the reward arrives and clears it.
    rvClosedEarly = true;
    analytics_.RewardedOpened(Location(false), rewardType);
    // Only the key's presence counts, so this is reported once per stored preferences, while
    // FirstWatchedSession lasts as long as this object.
    if (!prefs_.HasKey(kFirstEverKey)) {
        analytics_.FirstTakenRewardedEver(GameType(), rewardType);
        prefs_.SetInt(kFirstEverKey, 1);
    }
    if (!FirstWatchedSession) {
        analytics_.FirstTakenRewardedSession(GameType(), rewardType);
        FirstWatchedSession = true;
    }
    if (rewardType == "SecondChance") secondChance_.SecondChanceVideo(true);
    gameManager_.Pause(screen_);
    soundSettings_.VideoStarted();
    gameManager_.rvActive = true;
}

void AdsController::OnRewardedVideoAdRewardedEvent() {
    // A second reward notification for the same video stops here, so nothing is paid twice.
    if (video_ != Video::Playing || rewarded_) return;
    rewarded_ = true;
    rvClosedEarly = false;
    Grant();
}

// Pays by placement and then reports the reward as taken. A branch that returns early reports
// nothing, so a new placement needs its own branch to be paid and reported.
void AdsController::Grant() {
    const std::string& type = rewardType;
    std::string location = GameType();
    if (type == "FreeCoins") {
        economy_.AddCoins(dvr_.REWARDED_OBTAIN_COIN());
        sound_.ChaChing();
        location = "none";
    } else if (type == "AddHint") {
        economy_.UpdateHintCount(1);
        sound_.RewardedItem();
    } else if (type == "AddBullseye") {
        economy_.UpdateBullseyeCount(1);
        sound_.RewardedItem();
    } else if (type == "AddSkip") {
        economy_.UpdateSkipCount(1);
        sound_.RewardedItem();
    } else if (type == "SpinToMultiply") {
        multipliers_.SpinToMultiplyReward();
    } else if (type == "TapToMultiply") {
        multipliers_.TapToMultiplyCounter();
    } else if (type == "DailyBonus") {
        dailyBonus_.RewardClaimX2();
        location = "none";
    } else if (type == "EpicTheme") {
        epicThemes.Rewarded();
        location = "shop";
    } else if (type == "SecondChance") {
        secondChance_.SecondChanceReward();
        sound_.Revive();
    } else {
        // "CoinMultiplier" and unknown placements pay nothing here.
        return;
    }
    analytics_.RewardedTaken(location, type);
}

void AdsController::OnRewardedVideoAdClosedEvent() {
    if (video_ != Video::Playing) return;
    // The state is cleared first, so a repeated closing neither counts nor restores again.
    video_ = Video::None;
    analytics_.RewardedClosed(Location(true), rewardType);
    CountClosed();
    Restore();
    // These two act only when no reward came: a rewarded tap-to-multiply or daily bonus keeps its
    // panel here. The prize wheel's panel closes either way.
    if (rvClosedEarly && rewardType == "TapToMultiply") multipliers_.HideTapToMultiply();
    if (rvClosedEarly && rewardType == "DailyBonus") dailyBonus_.Hide();
    if (rewardType == "CoinMultiplier") multipliers_.CloseSpinPanel();
}

void AdsController::OnRewardedVideoAdShowFailedEvent() {
    // A failure is accepted both before and after the start, but only a started video paused the
    // game, so only then is there something to restore.
    if (video_ == Video::None) return;
    const bool started = video_ == Video::Playing;
    video_ = Video::None;
    analytics_.RewardedFailed(rewardType == "FreeCoins" ? "shop" : GameType(), rewardType);
    // A video that failed after it started leaves the game as a closed one would.
    if (started) Restore();
    // A bonus already doubled before the failure is not reported to the daily bonus as failed.
    if (rewardType == "DailyBonus" && !rewarded_) dailyBonus_.VideoFailed();
}

// Counts every closed video, rewarded or not, and keeps the total in the preferences. The total
// rises by one each time, so an exact match reports each milestone once: the fifth closing
// reports, the sixth does not.
void AdsController::CountClosed() {
    const std::int32_t watched = prefs_.GetInt(kWatchedKey) + 1;
    prefs_.SetInt(kWatchedKey, watched);
    switch (watched) {
        case 2:
            analytics_.WatchedRewardedVideo2();
            break;
        case 5:
            analytics_.WatchedRewardedVideo5();
            break;
        case 10:
            analytics_.WatchedRewardedVideo10();
            break;
        case 20:
            analytics_.WatchedRewardedVideo20();
            break;
        default:
            break;
    }
}

// Undoes what the started handler did, clearing rvActive before the game resumes. It reads
// rewardType, so it must run before another placement is asked for, or the second chance would
// stay in its video state.
void AdsController::Restore() {
    gameManager_.rvActive = false;
    gameManager_.Resume(screen_);
    soundSettings_.VideoEnded();
    if (rewardType == "SecondChance") secondChance_.SecondChanceVideo(false);
}

}  // namespace sapper
