// The wallet's balance, spend and multipliers, the booster counts and their labels, and the
// flying-coins credit timeline.
#include "economy/game_economy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "board/board.h"
#include "platform/actions.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

constexpr float kCoinJitter = 20.0f;
constexpr double kCoinGrow = 0.5;
constexpr double kCoinPop = 0.25;
constexpr double kCoinFade = 0.1;
// Equal to two kCoinPop steps, so a coin reaches the target just as its second pop ends; changing
// one without the other breaks that meeting.
constexpr double kCoinTravel = 0.5;
constexpr double kPulse = 0.1;
constexpr double kTrailSeconds = 1.0;

// Half to even, written out so that no rounding mode of the device can change it.
double RoundHalfEven(double x) {
    // Working from the floor covers negatives too: 62.5 has the even floor 62 and stays there,
    // 67.5 has the odd floor 67 and becomes 68, and -2.5 has the floor -3 and becomes -2.
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

GameEconomy::GameEconomy(const GameEconomyRefs& refs, Actions& actions)
    : homePanelCoins(refs.elements, "home/coins"),
      shopPanelCoins(refs.elements, "shop/coins"),
      gamePanelCoins(refs.elements, "game/coins"),
      dialogCoins(refs.elements, "dialog/coins"),
      tapToMultiplyPanelCoins(refs.elements, "tapToMultiply/coins"),
      shopPanelHints(refs.elements, "shop/hints"),
      shopPanelBullseyes(refs.elements, "shop/bullseyes"),
      shopPanelSkips(refs.elements, "shop/skips"),
      coinTrail(refs.elements, "fx/coins/0",
                {.active = false, .size = {220.0f, 220.0f}, .sprite = "coin_trail"}),
      board(refs.board),
      prefs_(refs.prefs),
      dvr_(refs.dvr),
      log_(refs.log),
      analytics_(refs.analytics),
      sound_(refs.sound),
      tweener_(refs.tweener),
      scheduler_(refs.scheduler),
      random_(refs.random),
      layout_(refs.layout),
      secondChance_(refs.secondChance),
      eventMedal_(refs.eventMedal),
      shop_(refs.shop),
      elements_(refs.elements) {
    // The starting balance is used when the key is missing or holds another type; a stored 0 is
    // kept and a negative reads as 0. UpdateCoinHolders then saves the result at once, unlike the
    // booster defaults below.
    const auto stored = StoredAmount("coins");
    coins = stored ? *stored : dvr_.ENTRY_COIN();
    UpdateCoinHolders();
    lifetimeSpend = StoredAmount("lifetimeSpend").value_or(0);
    LoadBoosterCounts();
    actions.Register("GameEconomy.UseCoinsRevive", [this] { UseCoinsRevive(); });
    RegisterShopActions(actions);
}

GameEconomy::~GameEconomy() {
    // The coins' tweens hold their elements, the steps this component; they go first.
    for (auto& coin : coinLayer_) tweener_.KillTarget(coin->element.get());
    // Arriving coins start pulse tweens on their target element, and these labels are members that
    // end with this object.
    for (const ui::Element* label : {&homePanelCoins, &shopPanelCoins, &gamePanelCoins,
                                     &dialogCoins, &tapToMultiplyPanelCoins}) {
        tweener_.KillTarget(label);
    }
    // Some of these handles may belong to steps that have already run, because Later prunes the
    // list only when it adds to it.
    for (Scheduler::Handle step : steps_) scheduler_.Cancel(step);
}

// An empty result lets the caller choose its own default, while a negative number counts as a real
// value of 0: a stored -5 gives 0, a stored float gives nothing.
std::optional<std::int32_t> GameEconomy::StoredAmount(const char* key) const {
    const auto stored = prefs_.Find(key);
    if (!stored) return std::nullopt;
    const auto* value = std::get_if<std::int32_t>(&*stored);
    if (!value) {
        const char* type = std::holds_alternative<float>(*stored) ? "a float" : "a string";
        log_.Warn(std::string("wallet: ") + key + " is stored as " + type +
                  ", not a whole number; read as its default");
        return std::nullopt;
    }
    if (*value < 0) {
        log_.Warn(std::string("wallet: ") + key + " is stored as " + std::to_string(*value) +
                  "; read as 0");
        return 0;
    }
    return *value;
}

void GameEconomy::LoadBoosterCounts() {
    // The defaults stay unsaved, so they follow the tuning variables until the first change.
    auto load = [this](const char* key, int (DVR::*fallback)() const) {
        const auto stored = StoredAmount(key);
        return stored ? *stored : (dvr_.*fallback)();
    };
    board.hintCount = load("hintCount", &DVR::ENTRY_HINT);
    board.bullseyeCount = load("bullseyeCount", &DVR::ENTRY_BULLSEYE);
    board.skipCount = load("skipCount", &DVR::ENTRY_SKIP);
    // The holder updates only refresh labels and the board's state and never write the store,
    // which is what keeps a default unsaved.
    UpdateHintHolders();
    UpdateBullseyeHolders();
    UpdateSkipHolders();
}

// Run this before any flight starts: coins in flight sit under the same pending key, so settling
// them here would pay them once now and again when they land.
void GameEconomy::Start() {
    earningsMultiplier = dvr_.REWARDED_MULTIPLIER();
    const int pending = prefs_.GetInt(kPendingCoinsKey);
    // The group joins the credit and the removal of the pending key into one write, so a run that
    // dies here cannot pay the same coins again.
    PreferencesGroup group(prefs_);
    if (pending > 0) AddCoins(pending);
    if (prefs_.HasKey(kPendingCoinsKey)) prefs_.DeleteKey(kPendingCoinsKey);
    UnlockOwnedThemes();
}

void GameEconomy::AddCoins(int amount) {
    coins = ClampedSum(coins, amount);
    UpdateCoinHolders();
}

void GameEconomy::UseCoins(int amount) {
    // The amount is widened before it is negated, since the lowest 32-bit value has no positive
    // counterpart. The balance stops at 0, so callers compare it with the price first, as
    // UseCoinsRevive does.
    coins = std::max(0, ClampedSum(coins, -static_cast<std::int64_t>(amount)));
    lifetimeSpend = ClampedSum(lifetimeSpend, amount);
    prefs_.SetInt("lifetimeSpend", lifetimeSpend);
    analytics_.CheckSpend(prefs_, lifetimeSpend);
    UpdateCoinHolders();
}

void GameEconomy::SetCoins(int amount) {
    coins = amount;
    UpdateCoinHolders();
}

// This is also where the balance is saved, so a change to coins that does not end here is lost
// with the run.
void GameEconomy::UpdateCoinHolders() {
    const std::string text = std::to_string(coins);
    for (ui::Element* label : {&homePanelCoins, &shopPanelCoins, &gamePanelCoins, &dialogCoins,
                               &tapToMultiplyPanelCoins}) {
        label->SetText(text);
    }
    prefs_.SetInt("coins", coins);
}

void GameEconomy::UpdateHintCount(int delta) {
    board.hintCount = ClampedSum(board.hintCount, delta);
    prefs_.SetInt("hintCount", board.hintCount);
    // The found cell is cleared on gains as well as on spends, and before UpdateHintHolders,
    // because that call ends by having the board refresh its hint state.
    board.foundHintRow = -1;
    board.foundHintCol = -1;
    UpdateHintHolders();
}

void GameEconomy::UpdateBullseyeCount(int delta) {
    board.bullseyeCount = ClampedSum(board.bullseyeCount, delta);
    prefs_.SetInt("bullseyeCount", board.bullseyeCount);
    UpdateBullseyeHolders();
}

void GameEconomy::UpdateSkipCount(int delta) {
    board.skipCount = ClampedSum(board.skipCount, delta);
    prefs_.SetInt("skipCount", board.skipCount);
    UpdateSkipHolders();
}

// The resets go through the delta path, so the zero is saved and shown like any other change.
void GameEconomy::ResetHintCount() {
    UpdateHintCount(-board.hintCount);
}

void GameEconomy::ResetBullseyeCount() {
    UpdateBullseyeCount(-board.bullseyeCount);
}

void GameEconomy::ResetSkipCount() {
    UpdateSkipCount(-board.skipCount);
}

void GameEconomy::UpdateHintHolders() {
    const std::string text = std::to_string(board.hintCount);
    board.boosterFaces.hintCountText.SetText(text);
    shopPanelHints.SetText(text);
    board.UpdateHintState();
}

void GameEconomy::UpdateBullseyeHolders() {
    const std::string text = std::to_string(board.bullseyeCount);
    board.boosterFaces.bullseyeCountText.SetText(text);
    shopPanelBullseyes.SetText(text);
    board.UpdateBullseyeState();
}

void GameEconomy::UpdateSkipHolders() {
    const std::string text = std::to_string(board.skipCount);
    board.boosterFaces.skipCountText.SetText(text);
    shopPanelSkips.SetText(text);
    board.UpdateSkipState();
}

// The first product is in integers and only the second in floats: a base of 15 at an earnings
// multiplier of 3 is 45, and at 1.5 that is 67.5, which rounds to 68.
int GameEconomy::MultiplyReward(int base) const {
    return RoundedCoins(static_cast<float>(PlainReward(base)) * coinMultiplier);
}

int GameEconomy::RoundedCoins(float amount) {
    const double rounded = RoundHalfEven(static_cast<double>(amount));
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The clamp happens while the value is still a double, which holds both limits exactly;
    // converting an out-of-range double to int would be undefined.
    return static_cast<int>(std::clamp(rounded, kMin, kMax));
}

// The 64-bit parameters let two 32-bit values add without overflow before the clamp: 2147483640
// plus 100 gives 2147483647.
std::int32_t GameEconomy::ClampedSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        a + b, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The steps keep a flight to ten coins at most below 400: 99 flies as ten coins of 10, 100 as five
// of 20, 399 as ten of 40. From 400 on the number grows with the amount, so 1000 takes twenty.
std::int32_t GameEconomy::CoinValue(int amount) {
    if (amount < 100) return 10;
    if (amount < 200) return 20;
    if (amount < 300) return 30;
    if (amount < 400) return 40;
    return 50;
}

// One key holds the sum over all credits, and a negative amount settles a share of it: with 50 and
// 80 in flight it holds 130, and 80 once the first lands. At 0 or below the key goes away.
void GameEconomy::AddPending(int amount) {
    const int pending = ClampedSum(prefs_.GetInt(kPendingCoinsKey), amount);
    if (pending > 0) {
        prefs_.SetInt(kPendingCoinsKey, pending);
    } else if (prefs_.HasKey(kPendingCoinsKey)) {
        prefs_.DeleteKey(kPendingCoinsKey);
    }
}

Vec2 GameEconomy::CanvasPosition(const ui::Element& element) const {
    const auto rect = layout_.ElementRect(element.path());
    return rect ? rect->Centre() : element.position();
}

void GameEconomy::StartCoinCounter(int amount, const ui::Element& startPos, ui::Element& targetPos,
                                   ui::Element& coinText, float countSpeed, Owed owed) {
    // Nothing happens at all for such an amount, whereas the other overload still lands a flight
    // with no coins.
    if (amount <= 0) return;
    StartCoinCounter({.amount = amount, .credit = amount, .owed = owed}, coinsCounted, countFreq, startPos,
                     targetPos, coinText, countSpeed);
}

void GameEconomy::StartCoinCounter(const CoinFlight& flight, std::int32_t& counted,
                                   std::int32_t& freq, const ui::Element& startPos,
                                   ui::Element& targetPos, ui::Element& coinText,
                                   float countSpeed) {
    // The spawn steps and the coins' tweens share this record, which lives until the last of them
    // is gone. It only refers to the counters and elements, so those must outlive the flight, and
    // a pair of counters should serve one flight at a time.
    auto credit = std::make_shared<Credit>(Credit{flight, counted, freq, targetPos, coinText});
    counted = 0;
    if (flight.amount <= 0) {
        // The landed callback runs before this call returns, so the caller must be ready for it by
        // then.
        Land(*credit);
        return;
    }
    // Recorded before any coin is scheduled. Coins owed already must not be added again: landing
    // subtracts them once, and the surplus would be paid at the next start.
    if (flight.owed == Owed::Now) AddPending(flight.credit);
    const Vec2 start = CanvasPosition(startPos);
    const Vec2 target = CanvasPosition(targetPos);
    freq = CoinValue(flight.amount);
    // The hold keeps the first coin waiting until the last one has grown. For 250 the coin value
    // is 30 and the integer quotient 8, so at 0.1 s per coin the hold is 0.8 s; nine coins appear
    // from 0 to 0.8 s and leave in the same order from 1.3 s.
    const double hold = static_cast<double>(countSpeed) * (flight.amount / freq);
    int index = 0;
    for (int i = 0; i < flight.amount; i += freq, ++index) {
        Later(static_cast<double>(countSpeed) * index,
              [this, credit, start, target, hold] { SpawnCoin(credit, start, target, hold); });
    }
}

void GameEconomy::Later(double delay, std::function<void()> step) {
    // Dropping finished handles first keeps the list from growing with every coin of a long run.
    std::erase_if(steps_, [this](Scheduler::Handle h) { return !scheduler_.IsPending(h); });
    steps_.push_back(scheduler_.After(delay, std::move(step)));
}

GameEconomy::Coin& GameEconomy::FreeCoin() {
    for (auto& coin : coinLayer_) {
        if (!coin->flying) return *coin;
    }
    // On the coins' effect layer, after the trail.
    const std::string path = "fx/coins/" + std::to_string(coinLayer_.size() + 1);
    // Each coin is allocated on its own because running tweens hold references to it, which must
    // stay valid when the vector grows.
    auto coin = std::make_unique<Coin>();
    coin->element = std::make_unique<ui::Element>(
        elements_, path,
        ui::ElementState{.active = false, .size = {96.0f, 96.0f}, .sprite = "coin", .order = 1});
    coinLayer_.push_back(std::move(coin));
    return *coinLayer_.back();
}

void GameEconomy::SpawnCoin(const std::shared_ptr<Credit>& credit, Vec2 start, Vec2 target,
                            double hold) {
    sound_.DingPop();
    Coin& coin = FreeCoin();
    coin.flying = true;
    ui::Element& image = *coin.element;
    const float dx = random_.Range(-kCoinJitter, kCoinJitter);
    const float dy = random_.Range(-kCoinJitter, kCoinJitter);
    image.SetPosition(start + Vec2{dx, dy});
    image.SetScale(0.0f);
    image.SetAlpha(1.0f);
    image.SetActive(true);

    Sequence flight;
    // With a hold of 0.8 s the coin grows until 0.5, waits until 1.3, pops until 1.8 and fades
    // until 1.9. The move is inserted at 1.3 alongside the pops and ends at 1.8, so the fade plays
    // at the target and the arrival counts after it. The image is set as target so that the
    // destructor can kill the sequence.
    flight.Append(ScaleTo(image, 1.0f, kCoinGrow).SetEase(Ease::OutQuart))
        .AppendInterval(hold)
        .Append(ScaleTo(image, 2.0f, kCoinPop).SetEase(Ease::OutQuart))
        .Append(ScaleTo(image, 1.5f, kCoinPop).SetEase(Ease::OutQuart))
        .Append(FadeTo(image, 0.0f, kCoinFade).SetEase(Ease::InQuad))
        .Insert(hold + kCoinGrow, MoveTo(image, target, kCoinTravel).SetEase(Ease::InQuad))
        .OnComplete([this, &coin, credit] { CoinArrived(coin, *credit); })
        .SetTarget(&image);
    tweener_.Play(std::move(flight));
}

void GameEconomy::CoinArrived(Coin& coin, Credit& credit) {
    coin.element->SetActive(false);
    coin.flying = false;
    sound_.CoinCount();
    // Coins can arrive closer together than a pulse lasts, and an older pulse left running would
    // fight the new one over the scale.
    tweener_.KillTarget(&credit.targetPos);
    credit.targetPos.SetScale(1.2f);
    tweener_.Play(ScaleTo(credit.targetPos, 1.0f, kPulse));
    // The last coin counts its full value even when the amount is no multiple of it: 250 in steps
    // of 30 ends at 270, hence the comparison below is not for equality. Land rewrites the label
    // with the real balance in the same call, so the overshoot does not stay.
    credit.counted += credit.freq;
    credit.coinText.SetText(std::to_string(
        ClampedSum(coins, std::int64_t{credit.counted} + credit.flight.labelOffset)));
    if (credit.counted < credit.flight.amount) return;
    Land(credit);
    coinTrail.SetPosition(CanvasPosition(credit.targetPos));
    coinTrail.SetActive(true);
    Later(kTrailSeconds, [this] { coinTrail.SetActive(false); });
}

void GameEconomy::Land(Credit& credit) {
    // A flight with no credit only counts up for show: the balance and the pending sum stay
    // untouched, but the label and the callback below are still served.
    if (credit.flight.credit != 0) {
        // Credited and no longer pending in one write, so a kill between them pays nothing twice.
        PreferencesGroup group(prefs_);
        AddCoins(credit.flight.credit);
        AddPending(-credit.flight.credit);
    }
    credit.coinText.SetText(std::to_string(coins));
    // Last, once the group has closed, so the callback finds the balance, the pending sum and the
    // label settled.
    if (credit.flight.landed) credit.flight.landed();
}

void GameEconomy::ReportState(StateFields& out) const {
    AddState(out, "coins", coins);
    AddState(out, "hintCount", board.hintCount);
    AddState(out, "bullseyeCount", board.bullseyeCount);
    AddState(out, "skipCount", board.skipCount);
}

void GameEconomy::UseCoinsRevive() {
    // A balance equal to the price is enough, and this check keeps the floor at 0 in UseCoins from
    // cutting the payment short.
    if (!secondChance_.SecondChanceOffered() || coins < dvr_.PRICE_REVIVE()) return;
    UseCoins(dvr_.PRICE_REVIVE());
    secondChance_.SecondChanceReward();
    sound_.Revive();
    analytics_.SoftCurrencyPurchase("Revive");
}

}  // namespace sapper
