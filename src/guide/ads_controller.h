// The rewarded-video offers: each placement's request, its reward when watched to the end and its
// closing action when cut short, and the game paused and silent while a video plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/video_offer.h"
#include "guide/ads_epic_themes.h"
#include "guide/ads_free_coins_dialog.h"
#include "services/rewarded_videos.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class BoardCover;
class DailyBonusManager;
class DialogManager;
class DVR;
class GameEconomy;
class GameManager;
class GameScreen;
class Log;
class PreferencesStore;
class PublisherKit;
class SecondChance;
class SoundManager;
class SoundSettings;

// What the two win multipliers do with a video; the scene wires the prize wheel and the
// tap-to-multiply bar.
class RewardedMultipliers {
  public:
    virtual ~RewardedMultipliers() = default;
    // "SpinToMultiply" watched: the win's reward multiplied.
    virtual void SpinToMultiplyReward() = 0;
    // "TapToMultiply" watched, and cut short.
    virtual void TapToMultiplyCounter() = 0;
    virtual void HideTapToMultiply() = 0;
    // "CoinMultiplier" closed, however it ended.
    virtual void CloseSpinPanel() = 0;
};

struct AdsControllerRefs {
    PublisherKit& kit;
    PreferencesStore& prefs;
    const DVR& dvr;
    const Log& log;
    AnalyticsManager& analytics;
    SoundManager& sound;
    SoundSettings& soundSettings;
    GameManager& gameManager;
    GameScreen& screen;
    GameEconomy& economy;
    SecondChance& secondChance;
    DailyBonusManager& dailyBonus;
    RewardedMultipliers& multipliers;
    EpicThemeUnlock& epicUnlock;
    ui::ElementRegistry& elements;
    DialogManager& dialogs;
    // The boosters' own videos are asked for from the board, and not while it is covered.
    const BoardCover& boardCover;
};

// The reward panels of the economy ask through VideoOffer, every other offer through
// RewardedVideos; both reach the same request.
class AdsController : public RewardedVideos, public VideoOffer {
  public:
    // The kit's four notifications are taken when the controller starts. Registers the
    // requests of every placement under their owners' names: "Board.TriggerAdHint",
    // "Board.TriggerAdBullseye", "Board.TriggerAdSkip", "GameUI.ShowFreeHintAd",
    // "GameUI.FreeCoins", "GameUI.CoinMultiplier", "GameUI.SecondChance",
    // "GameUI.ShowFreeCoinsDialog", "GameEconomy.RvCounter" and the free-coins dialog's buttons.
    AdsController(const AdsControllerRefs& refs, Actions& actions);

    // Subscribes to the kit and reads the epic theme counters.
    void Start();

    bool CheckRewarded() const override;
    // Reported with the game type, as every dialog's offer is.
    bool SetUpRewarded(std::string_view placement) override;
    void ShowRewarded(std::string_view placement) override;
    // Asks the kit for a video under rewardType, without testing availability.
    void ShowRewarded();

    void OnRewardedVideoAdStartedEvent();
    void OnRewardedVideoAdRewardedEvent();
    void OnRewardedVideoAdClosedEvent();
    void OnRewardedVideoAdShowFailedEvent();

    std::string rewardType;
    bool rvClosedEarly = false;
    bool FirstWatchedSession = false;

    EpicThemeVideos epicThemes;
    FreeCoinsDialog freeCoinsDialog;

  private:
    // Where this video stands: asked for, playing, or over. A kit may repeat or reorder its
    // notifications; each step acts only from the state before it.
    enum class Video { None, Asked, Playing };

    std::string GameType() const;
    // "shop" for free coins (and the epic themes where given), the game type otherwise.
    std::string Location(bool epicInShop) const;
    void Grant();
    void CountClosed();
    // The game back as it was before the video: clock, sound, the second chance's clock label.
    void Restore();
    void RegisterActions(Actions& actions);

    PublisherKit& kit_;
    PreferencesStore& prefs_;
    const DVR& dvr_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    SoundSettings& soundSettings_;
    GameManager& gameManager_;
    GameScreen& screen_;
    GameEconomy& economy_;
    SecondChance& secondChance_;
    DailyBonusManager& dailyBonus_;
    RewardedMultipliers& multipliers_;
    const BoardCover& boardCover_;
    Video video_ = Video::None;
    bool rewarded_ = false;
};

}  // namespace sapper
