// The coin wallet and booster inventory: balance, lifetime spend, both reward multipliers, the
// booster counts on the board with their labels, the coin-paid second chance and the flying-coins
// credit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/boosters.h"
#include "platform/element.h"
#include "platform/geometry.h"
#include "platform/scheduler.h"
#include "platform/state_report.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class Board;
class DVR;
class Layout;
class Log;
class PreferencesStore;
class Random;
class ShopPanel;
class SoundManager;
struct ShopItem;
class Tweener;

// What the coin revive and the second chance's video ask of game flow: whether a second chance
// is on offer, taking it, and the video starting and closing.
class SecondChance {
  public:
    virtual ~SecondChance() = default;
    virtual bool SecondChanceOffered() const = 0;
    virtual void SecondChanceReward() = 0;
    virtual void SecondChanceVideo(bool playing) = 0;
};

// The medal the event component holds after an event win: "bronze", "silver" or "gold"; any
// other word ("na") pays nothing.
class EventMedal {
  public:
    virtual ~EventMedal() = default;
    virtual std::string Medal() const = 0;
};

struct GameEconomyRefs {
    PreferencesStore& prefs;
    const DVR& dvr;
    const Log& log;
    AnalyticsManager& analytics;
    SoundManager& sound;
    Board& board;
    Tweener& tweener;
    Scheduler& scheduler;
    Random& random;
    const Layout& layout;
    ui::ElementRegistry& elements;
    SecondChance& secondChance;
    const EventMedal& eventMedal;
    // The shop's dialog and theme rows, for the purchases.
    ShopPanel& shop;
};

class GameEconomy : public BoosterWallet, public StateReport {
  public:
    // A credit's coins still in flight, saved when it starts and cleared when it lands, so that
    // a run that ends meanwhile settles them at the next start.
    static constexpr const char* kPendingCoinsKey = "pendingCoins";

    // Loads the balance (saving the starting balance on a first run), the lifetime spend and the
    // board's booster counts, and registers "GameEconomy.UseCoinsRevive".
    GameEconomy(const GameEconomyRefs& refs, Actions& actions);
    ~GameEconomy() override;
    GameEconomy(const GameEconomy&) = delete;
    GameEconomy& operator=(const GameEconomy&) = delete;

    // The earnings multiplier from the tuning variables; coins of a credit cut short credited.
    void Start();

    void AddCoins(int amount);
    void UseCoins(int amount) override;
    void SetCoins(int amount);
    void UpdateCoinHolders();
    int Coins() const override { return coins; }
    // The balance and the booster stock.
    void ReportState(StateFields& out) const override;

    void UpdateHintCount(int delta) override;
    void UpdateBullseyeCount(int delta) override;
    void UpdateSkipCount(int delta) override;
    void ResetHintCount();
    void ResetBullseyeCount();
    void ResetSkipCount();
    void UpdateHintHolders();
    void UpdateBullseyeHolders();
    void UpdateSkipHolders();

    // base x earningsMultiplier in 32-bit integers that saturate, x coinMultiplier in 32-bit
    // floats, then rounded half to even: 25 gives 75 at 1.5 and 62 at 1.25.
    int MultiplyReward(int base) const;
    // A float amount widened to double and rounded half to even, held to the int range.
    static int RoundedCoins(float amount);

    // Whether a credit's coins are owed from its start (Now) or were owed earlier (Already), as
    // when a claim and what it pays are saved together before the coins fly.
    enum class Owed { Now, Already };
    // Credits `amount` when the last of its flying coins lands on targetPos; coinText counts up
    // meanwhile. Positions come from the layout, else from the elements themselves.
    void StartCoinCounter(int amount, const ui::Element& startPos, ui::Element& targetPos,
                          ui::Element& coinText, float countSpeed, Owed owed = Owed::Now);
    // Coins the player is owed ahead of their credit: pending, so a run that ends first pays
    // them at the next start.
    void OweCoins(int amount) { AddPending(amount); }
    // A flying-coins credit that another panel counts on its own: `amount` coins fly and are
    // counted on coinText as balance + counted + labelOffset; `credit` reaches the balance as the
    // last one lands, then `landed` runs. With nothing to fly it lands at once.
    struct CoinFlight {
        int amount = 0;
        int credit = 0;
        int labelOffset = 0;
        std::function<void()> landed;
        Owed owed = Owed::Now;
    };
    void StartCoinCounter(const CoinFlight& flight, std::int32_t& counted, std::int32_t& freq,
                          const ui::Element& startPos, ui::Element& targetPos,
                          ui::Element& coinText, float countSpeed);

    // The lose dialog's coin-paid second chance: nothing unless it is on offer and the balance
    // covers it.
    void UseCoinsRevive();

    std::int32_t coins = 0;
    std::int32_t lifetimeSpend = 0;
    std::int32_t earningsMultiplier = 1;
    float coinMultiplier = 1.5f;
    std::int32_t spinWheelInitValue = 0;
    std::int32_t coinsCounted = 0;
    std::int32_t countFreq = 10;
    static constexpr float avgTimeBeginner = 20.0f;
    static constexpr float avgTimeEasy = 52.0f;
    static constexpr float avgTimeMedium = 160.0f;
    static constexpr float avgTimeHard = 350.0f;
    static constexpr float avgTimeExpert = 372.0f;

    ui::Element homePanelCoins;           // "home/coins"
    ui::Element shopPanelCoins;           // "shop/coins"
    ui::Element gamePanelCoins;           // "game/coins"
    ui::Element dialogCoins;              // "dialog/coins"
    ui::Element tapToMultiplyPanelCoins;  // "tapToMultiply/coins"
    ui::Element shopPanelHints;           // "shop/hints"
    ui::Element shopPanelBullseyes;       // "shop/bullseyes"
    ui::Element shopPanelSkips;           // "shop/skips"
    ui::Element coinTrail;                // "fx/coins/0"; the coins follow it on their layer
    Board& board;

  private:
    struct Coin {
        std::unique_ptr<ui::Element> element;
        bool flying = false;
    };

    // The coin value for an amount: 10 below 100, 20 below 200, ... 50 from 400.
    static std::int32_t CoinValue(int amount);
    // Balances and stock read from the store can sit near the limits; a sum stops there.
    static std::int32_t ClampedSum(std::int64_t a, std::int64_t b);
    // A balance or stock as stored, never below 0; none when missing or stored as another type.
    // A mended value is logged.
    std::optional<std::int32_t> StoredAmount(const char* key) const;
    void LoadBoosterCounts();
    // A running credit: its flight and whose count it advances.
    struct Credit {
        CoinFlight flight;
        std::int32_t& counted;
        std::int32_t& freq;
        ui::Element& targetPos;
        ui::Element& coinText;
    };
    void SpawnCoin(const std::shared_ptr<Credit>& credit, Vec2 start, Vec2 target, double hold);
    void CoinArrived(Coin& coin, Credit& credit);
    void Land(Credit& credit);
    Coin& FreeCoin();
    Vec2 CanvasPosition(const ui::Element& element) const;
    void AddPending(int amount);
    void Later(double delay, std::function<void()> step);

    PreferencesStore& prefs_;
    const DVR& dvr_;
    const Log& log_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    Tweener& tweener_;
    Scheduler& scheduler_;
    Random& random_;
    const Layout& layout_;
    SecondChance& secondChance_;
    const EventMedal& eventMedal_;
    ShopPanel& shop_;
    ui::ElementRegistry& elements_;
    // The coin layer grows to the most coins ever in flight at once, then reuses them.
    std::vector<std::unique_ptr<Coin>> coinLayer_;
    std::vector<Scheduler::Handle> steps_;  // still pending

    // Completion rewards, in completion_rewards.cpp. Declared after elements_, which their
    // elements are built from.
  public:
    // Pays a standard win, or a daily win that does not complete its month, by game type.
    void WinGameAwardCoins();
    void WinDailyMonthCoins();
    void WinEventBronzeCoins();
    void WinEventSilverCoins();
    void WinEventGoldCoins();
    // Pays base x earningsMultiplier into dialogText and the prize wheel and tap-to-multiply
    // labels.
    void ProcessCoins(int base, ui::Element& dialogText);
    // The multiplied reward after the prize wheel's video, by game type.
    void CoinMultiplier();
    // True once after each payment: the one multiplied reward that payment may still lead to.
    bool TakeRewardMultiplier();
    // The prize wheel's amount: the last payment's base multiplied by both multipliers.
    void UpdateSpinWheelCoins();
    // Adds the multiplied reward's excess over the plain one and counts the label up to it; once
    // per payment.
    void ProcessCoinCounter(int base);
    void ResetCoinMultiplierButtons();
    // The base amount of a standard win; none for an identifier without one.
    std::optional<int> StandardWinAmount(std::string_view difficulty) const;

    bool dailyMonthComplete = false;
    // The plain amount of the last payment, which the tap-to-multiply panel multiplies.
    std::int32_t lastPayment = 0;
    ui::Element winStandardCoins{elements_, "dialog/win/coins"};
    ui::Element winDailyCoins{elements_, "dialog/winDaily/coins"};
    ui::Element winDailyMonthCoins{elements_, "dialog/winDailyMonth/coins"};
    ui::Element eventMedalCoins{elements_, "event/medal/coins"};
    ui::Element spinWheelCoins{elements_, "spinWheel/coins"};
    ui::Element tapToMultiplyCoinsWon{elements_, "tapToMultiply/coinsWon"};
    ui::Element tapToMultiplyButton{elements_, "tapToMultiply/button"};
    ui::Element winStandardRewardButton{elements_, "dialog/win/rewardButton"};
    ui::Element winStandardSpacer{elements_, "dialog/win/rewardSpacer"};
    ui::Element winDailyRewardButton{elements_, "dialog/winDaily/rewardButton"};
    ui::Element winDailySpacer{elements_, "dialog/winDaily/rewardSpacer"};
    ui::Element winDailyMonthRewardButton{elements_, "dialog/winDailyMonth/rewardButton"};
    ui::Element winDailyMonthSpacer{elements_, "dialog/winDailyMonth/rewardSpacer"};
    ui::Element winEventRewardButton{elements_, "event/win/rewardButton"};
    ui::Element winEventSpacer{elements_, "event/win/rewardSpacer"};

  private:
    // base x earningsMultiplier, stopping at the 32-bit limits rather than wrapping.
    int PlainReward(int base) const;
    // The label the count-up writes, chosen by game type at each step; null for none.
    ui::Element& CountUpLabel();
    void CountUpStep(int value, int plain, int multiplied);

    // Shop purchases (economy/shop_purchases.cpp). Each booster row and each common theme is a
    // "GameEconomy.Purchase<Row>" action; the epic themes are earned, not bought, so their
    // unlocks are no action.
  public:
    // Grants the theme and spends nothing: it was promised for the three videos watched.
    void PurchaseThemeHalloween();
    void PurchaseThemeRetro();
    // The cash sound and the "success" message; the "not_enough_coins" message and the pop.
    void Success();
    void NotEnoughCoins();
    // The "themes<Name>" key is there: the theme was bought or earned.
    bool ThemeOwned(std::string_view theme) const;

  private:
    void RegisterShopActions(Actions& actions);
    void PurchaseBooster(const ShopItem& item);
    void PurchaseTheme(std::string_view theme);
    // Saves the ownership and runs the theme's "purchased" step, with a spend in the same write.
    void GrantTheme(std::string_view theme, int price);
    // Every owned theme's "purchased" step, when the economy starts.
    void UnlockOwnedThemes();
    bool multiplierOpen_ = false;
};

}  // namespace sapper
