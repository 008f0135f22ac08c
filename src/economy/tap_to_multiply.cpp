// The tap-to-multiply panel's opening, needle, the two buttons, the credit and closing.
#include "economy/tap_to_multiply.h"

#include <algorithm>

#include "economy/game_economy.h"
#include "economy/video_offer.h"
#include "platform/actions.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Runs a needle game over the last win payment. Show resets the panel and starts the needle,
// FixedStep swings it and reprices the offer, and the first accepted tap stops it. MultiplyButton
// fixes the multiplier and asks for a video, and its coins fly once TapToMultiplyCounter is
// called; TakeCoinsButton sends the plain amount at once. Both meet in CoinAnimation, whose
// landing callback closes the panel through Hide and TurnOffAndTransPanel.
constexpr float kButtonsRise = 10.0f;
// Half a pulse: growing takes this long, and shrinking as long again.
constexpr double kPulseTime = 1.0;

ui::Element Hidden(ui::ElementRegistry& registry, std::string path) {
    return ui::Element(registry, std::move(path), {.active = false});
}

}  // namespace

TapToMultiplyManager::TapToMultiplyManager(const TapToMultiplyRefs& refs, Actions& actions)
    : panel(Hidden(refs.elements, "tapToMultiply/panel")),
      dial(refs.elements, "tapToMultiply/dial"),
      dialHolder(refs.elements, "tapToMultiply/dialHolder"),
      buttonsHolder(refs.elements, "tapToMultiply/buttons"),
      mulitplyButtonAmount(refs.elements, "tapToMultiply/multiplyAmount"),
      currentCoins(refs.elements, "tapToMultiply/currentCoins"),
      currentPrize(refs.elements, "tapToMultiply/currentPrize"),
      starBurst(refs.elements, "tapToMultiply/starBurst", refs.tweener),
      coinHolder(refs.elements, "tapToMultiply/coinHolder"),
      multiplyButtonPos(refs.elements, "tapToMultiply/multiplyButton"),
      takeCoinPos(refs.elements, "tapToMultiply/takeButton"),
      economy_(refs.economy),
      videos_(refs.videos),
      sound_(refs.sound),
      tweener_(refs.tweener),
      later_(refs.scheduler) {
    // The table is local to the constructor, so each lambda copies its method pointer. It also
    // holds `this`, so the manager must outlive any run of these actions.
    const std::pair<const char*, void (TapToMultiplyManager::*)()> operations[] = {
        {"Show", &TapToMultiplyManager::Show},
        {"MultiplyButton", &TapToMultiplyManager::MultiplyButton},
        {"TakeCoinsButton", &TapToMultiplyManager::TakeCoinsButton},
    };
    for (const auto& [name, op] : operations) {
        actions.Register(std::string("TapToMultiplyManager.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

// The tweens target elements that are members here, so they must end before those members do.
TapToMultiplyManager::~TapToMultiplyManager() {
    KillTweens();
}

void TapToMultiplyManager::KillTweens() {
    for (ui::Element* element :
         {&panel, &dialHolder, &buttonsHolder, &currentCoins, &currentPrize, &coinHolder}) {
        tweener_.KillTarget(element);
    }
}

// Thresholds are tested from the highest down, and a boundary belongs to the zone below it: 28
// gives 2, -28 gives 2.5 and -64 gives 3.
float TapToMultiplyManager::Prize(float r) {
    if (r > angles[0]) return 1.5f;
    if (r > angles[1]) return 2.0f;
    if (r > angles[2]) return 2.5f;
    return 3.0f;
}

void TapToMultiplyManager::Show() {
    // A close still pending from the previous round would otherwise switch the reopened panel off.
    later_.CancelAll();
    KillTweens();
    sound_.Fanfare1();
    panel.SetActive(true);
    panel.SetAlpha(1.0f);
    dialHolder.SetActive(true);
    // A killed pulse can leave a scale in between, from which FixedStep would never start another.
    dialHolder.SetScale(1.0f);
    dialActive = true;
    credited_ = false;
    starBurst.RunAnimation();
    // The needle goes on from where it stopped last time.
    dial.SetRotation(0.0f);
    dialDirection = "right";
    coinsWon = economy_.lastPayment;
    mulitplyButtonAmount.SetText(
        std::to_string(GameEconomy::RoundedCoins(Prize(rotation) * static_cast<float>(coinsWon))));

    buttonsHolder.SetScale(0.0f);
    buttonsHolder.SetPosition({0.0f, -kButtonsRise});
    buttonsHolder.SetAlpha(0.0f);
    tweener_.Play(ScaleTo(buttonsHolder, 1.0f, kOpenBlock).SetEase(Ease::OutQuart));
    tweener_.Play(MoveTo(buttonsHolder, {0.0f, 0.0f}, kOpenBlock).SetEase(Ease::OutQuart));
    tweener_.Play(FadeTo(buttonsHolder, 1.0f, kOpenBlock).SetEase(Ease::OutQuart));
    for (ui::Element* group : {&currentCoins, &currentPrize}) {
        group->SetAlpha(0.0f);
        tweener_.Play(FadeTo(*group, 1.0f, kOpenBlock).SetDelay(kOpenBlock));
    }
    // Taps are refused until the opening tweens of the buttons have had their time.
    buttonsHolder.SetInteractable(false);
    chosen_ = false;
    later_.After(kOpenBlock, [this] { buttonsHolder.SetInteractable(!chosen_); });
    // The win is already in the balance, so it is taken off here for the flying coins to bring in:
    // 500 coins with a win of 120 start at 380.
    economy_.tapToMultiplyPanelCoins.SetText(std::to_string(economy_.coins - coinsWon));
}

void TapToMultiplyManager::FixedStep(double step) {
    if (!dialActive) return;
    const float turn = rotationSpeed * static_cast<float>(step);
    if (dialDirection == "right") {
        rotation -= turn;
        // The direction flips only after the limit is crossed, so the needle overshoots by up to
        // one step. With steps of 7 degrees from 0 it reaches -84, then -91, and turns back to
        // -84.
        if (rotation < -kSwing) dialDirection = "left";
    } else {
        rotation += turn;
        if (rotation > kSwing) dialDirection = "right";
    }
    dial.SetRotation(rotation);
    mulitplyButtonAmount.SetText(
        std::to_string(GameEconomy::RoundedCoins(Prize(rotation) * static_cast<float>(coinsWon))));
    // A pulse starts only from rest, so the fixed steps of one frame start one.
    if (tweener_.IsActive(pulse_)) return;
    // Exact comparison is enough because a pulse runs between these two values; at any other scale
    // none starts.
    if (dialHolder.scale().x == 1.0f) {
        pulse_ =
            tweener_.Play(ScaleTo(dialHolder, pulseAmount, kPulseTime).SetEase(Ease::InOutSine));
    } else if (dialHolder.scale().x == pulseAmount) {
        pulse_ = tweener_.Play(ScaleTo(dialHolder, 1.0f, kPulseTime).SetEase(Ease::InOutSine));
    }
}

bool TapToMultiplyManager::TakeTap() {
    if (!IsOpen() || chosen_ || !buttonsHolder.interactable()) return false;
    chosen_ = true;
    buttonsHolder.SetInteractable(false);
    // Stopping the dial keeps the rotation at the tap, so the amount on the button is the one paid
    // later.
    dialActive = false;
    return true;
}

void TapToMultiplyManager::MultiplyButton() {
    if (!TakeTap()) return;
    prize = Prize(rotation);
    later_.After(kVideoDelay, [this] { RunRV(); });
}

void TapToMultiplyManager::TakeCoinsButton() {
    if (!TakeTap()) return;
    // A prize of 1 also makes TapToMultiplyCounter ignore a video notice after the plain take.
    prize = 1.0f;
    CoinAnimation(coinsWon, takeCoinPos);
}

void TapToMultiplyManager::RunRV() {
    videos_.ShowRewarded("TapToMultiply");
}

void TapToMultiplyManager::TapToMultiplyCounter() {
    if (!IsOpen() || credited_ || prize == 1.0f) return;
    credited_ = true;
    CoinAnimation(GameEconomy::RoundedCoins(prize * static_cast<float>(coinsWon)),
                  multiplyButtonPos);
}

void TapToMultiplyManager::CoinAnimation(int amount, const ui::Element& from) {
    // The plain part was paid with the win; a multiplied amount adds its excess. Either choice
    // settles the one multiplied reward the payment may lead to.
    const bool open = economy_.TakeRewardMultiplier();
    // With 100 won and an amount of 250 the credit is 150; if the multiplier was already taken it
    // is 0, though 250 is still passed on as the amount to show. The plain take gives 0 as well.
    const int credit = open ? std::max(0, amount - coinsWon) : 0;
    economy_.StartCoinCounter(
        {.amount = amount,
         .credit = credit,
         .labelOffset = -coinsWon,
         .landed = [this] { later_.After(kCloseAfterCoins, [this] { Hide(); }); }},
        coinsCounted, countFreq, from, coinHolder, economy_.tapToMultiplyPanelCoins,
        static_cast<float>(kCoinGap));
}

void TapToMultiplyManager::Hide() {
    if (!IsOpen()) return;
    tweener_.Play(FadeTo(panel, 0.0f, kFade));
    // The panel counts as open until the fade ends, since IsOpen reads its active flag.
    later_.After(kFade, [this] { TurnOffAndTransPanel(); });
}

void TapToMultiplyManager::TurnOffAndTransPanel() {
    // A pulse begun before the tap may still be running, as stopping the dial only prevents new
    // ones.
    tweener_.Kill(pulse_);
    dialActive = false;
    starBurst.Hide();
    panel.SetActive(false);
}

}  // namespace sapper
