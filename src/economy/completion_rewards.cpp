// The coins paid for a win by game type and difficulty, the labels that show them, and the
// multiplied reward with its count-up.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/game_screen.h"
#include "economy/game_economy.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

// The wait between two figures of the count-up. A difference of 100 moves by 10 each time, so it
// takes ten waits, or half a second.
constexpr double kCountUpStep = 0.05;

std::string Plus(int amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

// The base is widened before the multiplication, so the product is not formed in 32 bits;
// ClampedSum with a zero second term then brings it back to an int.
int GameEconomy::PlainReward(int base) const {
    return ClampedSum(std::int64_t{base} * earningsMultiplier, 0);
}

// An unknown difficulty gives no amount rather than zero, so the callers skip the payment
// altogether and leave the labels and the open multiplier of the previous payment untouched.
std::optional<int> GameEconomy::StandardWinAmount(std::string_view difficulty) const {
    if (difficulty == "newBeginner") return dvr_.FINISH_BEGINNER();
    if (difficulty == "easy") return dvr_.FINISH_EASY();
    if (difficulty == "medium") return dvr_.FINISH_MEDIUM();
    if (difficulty == "hard") return dvr_.FINISH_HARD();
    if (difficulty == "expert") return dvr_.FINISH_EXPERT();
    if (difficulty == "custom") return dvr_.FINISH_CUSTOM();
    return std::nullopt;
}

// Pays the plain reward at once. For a daily win it also clears dailyMonthComplete, which
// CoinMultiplier and CountUpLabel read later to tell a day's payment from a month's.
void GameEconomy::WinGameAwardCoins() {
    const GameScreen& screen = board.screen();
    switch (screen.mode().Kind()) {
        case GameKind::standard:
            if (const auto base = StandardWinAmount(screen.gameDifficulty)) {
                ProcessCoins(*base, winStandardCoins);
            }
            break;
        case GameKind::daily:
            dailyMonthComplete = false;
            ProcessCoins(dvr_.FINISH_DAILY(), winDailyCoins);
            break;
        case GameKind::event:
            // An event level pays by its medal.
            break;
    }
}

// The flag set here sends a later multiplication to the month's amount, label and buttons. It has
// to run after WinGameAwardCoins when one win earns both, since that call clears the flag.
void GameEconomy::WinDailyMonthCoins() {
    dailyMonthComplete = true;
    ProcessCoins(dvr_.FINISH_DAILY_MONTH(), winDailyMonthCoins);
}

void GameEconomy::WinEventBronzeCoins() {
    ProcessCoins(dvr_.FINISH_EVENT_BRONZE(), eventMedalCoins);
}

void GameEconomy::WinEventSilverCoins() {
    ProcessCoins(dvr_.FINISH_EVENT_SILVER(), eventMedalCoins);
}

void GameEconomy::WinEventGoldCoins() {
    ProcessCoins(dvr_.FINISH_EVENT_GOLD(), eventMedalCoins);
}

// Credits the payment and prepares everything that may multiply it. With a base of 20 and an
// earnings multiplier of 2, the balance and labels get 40, while spinWheelInitValue keeps 20,
// because MultiplyReward starts from the base.
void GameEconomy::ProcessCoins(int base, ui::Element& dialogText) {
    const int paid = PlainReward(base);
    coins = ClampedSum(coins, paid);
    dialogText.SetText(Plus(paid));
    spinWheelCoins.SetText(std::to_string(paid));
    spinWheelInitValue = base;
    tapToMultiplyCoinsWon.SetText("x " + std::to_string(paid));
    tapToMultiplyButton.SetText(std::to_string(paid));
    lastPayment = paid;
    // Each payment opens one multiplication, whether or not the previous one was used.
    multiplierOpen_ = true;
    UpdateCoinHolders();
}

// Reads and clears the flag in one step, so only the first caller after a payment gets true.
bool GameEconomy::TakeRewardMultiplier() {
    return std::exchange(multiplierOpen_, false);
}

void GameEconomy::UpdateSpinWheelCoins() {
    spinWheelCoins.SetText(std::to_string(MultiplyReward(spinWheelInitValue)));
}

// The base is worked out again from the current mode, difficulty or medal, so the screen must
// still describe the game that was paid. The reward button and its spacer go even when no amount
// is found or the multiplier was already taken.
void GameEconomy::CoinMultiplier() {
    switch (board.screen().mode().Kind()) {
        case GameKind::standard:
            if (const auto base = StandardWinAmount(board.screen().gameDifficulty)) {
                ProcessCoinCounter(*base);
            }
            winStandardSpacer.SetActive(false);
            winStandardRewardButton.SetActive(false);
            break;
        case GameKind::daily:
            if (dailyMonthComplete) {
                ProcessCoinCounter(dvr_.FINISH_DAILY_MONTH());
                winDailyMonthSpacer.SetActive(false);
                winDailyMonthRewardButton.SetActive(false);
            } else {
                ProcessCoinCounter(dvr_.FINISH_DAILY());
                winDailySpacer.SetActive(false);
                winDailyRewardButton.SetActive(false);
            }
            break;
        case GameKind::event: {
            const std::string medal = eventMedal_.Medal();
            if (medal == "bronze") ProcessCoinCounter(dvr_.FINISH_EVENT_BRONZE());
            if (medal == "silver") ProcessCoinCounter(dvr_.FINISH_EVENT_SILVER());
            if (medal == "gold") ProcessCoinCounter(dvr_.FINISH_EVENT_GOLD());
            winEventSpacer.SetActive(false);
            winEventRewardButton.SetActive(false);
            break;
        }
    }
}

void GameEconomy::ProcessCoinCounter(int base) {
    // A second video, or the wheel and the bar both, multiply one payment once.
    if (!TakeRewardMultiplier()) return;
    const int plain = PlainReward(base);
    const int multiplied = MultiplyReward(base);
    // The plain reward is already in the balance, so only the difference is added: 40 multiplied
    // to 120 adds 80. The balance is final here; the count-up below changes labels only.
    coins = ClampedSum(coins, static_cast<std::int64_t>(multiplied) - plain);
    CountUpStep(plain, plain, multiplied);
    UpdateCoinHolders();
}

// Has to name the label ProcessCoins wrote the plain amount to, so that the count goes on from the
// figure already shown.
ui::Element& GameEconomy::CountUpLabel() {
    switch (board.screen().mode().Kind()) {
        case GameKind::daily:
            return dailyMonthComplete ? winDailyMonthCoins : winDailyCoins;
        case GameKind::event:
            return eventMedalCoins;
        case GameKind::standard:
            break;
    }
    return winStandardCoins;
}

// Shows one figure and schedules the next until the final amount is reached, which gets its own
// sound. From 50 to 75 the step is 2, so the label runs 50, 52 and so on to 74, then 75.
void GameEconomy::CountUpStep(int value, int plain, int multiplied) {
    ui::Element& label = CountUpLabel();
    if (value >= multiplied) {
        label.SetText(Plus(multiplied));
        sound_.CalendarTick();
        return;
    }
    label.SetText(Plus(value));
    sound_.CoinCount();
    // A tenth of the difference, but at least one coin, so that a difference below ten still
    // reaches its final amount; in 64 bits, since a remote reward can bring either end near the
    // 32-bit limits.
    const std::int64_t step = std::max<std::int64_t>(1, (std::int64_t{multiplied} - plain) / 10);
    // Capping at the final amount stops the last step from overshooting and keeps the cast within
    // an int.
    const int next = static_cast<int>(std::min<std::int64_t>(value + step, multiplied));
    scheduler_.After(kCountUpStep,
                     [this, next, plain, multiplied] { CountUpStep(next, plain, multiplied); });
}

// Undoes the hiding in CoinMultiplier for the standard, daily and monthly wins. It changes
// visibility only; the multiplication itself is reopened by ProcessCoins.
void GameEconomy::ResetCoinMultiplierButtons() {
    for (ui::Element* element :
         {&winStandardRewardButton, &winStandardSpacer, &winDailyRewardButton, &winDailySpacer,
          &winDailyMonthRewardButton, &winDailyMonthSpacer}) {
        element->SetActive(true);
    }
}

}  // namespace sapper
