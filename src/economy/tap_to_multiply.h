// The tap-to-multiply panel: a needle swinging over four zones, the multiplied win payment it
// offers, the video that earns it, the plain take, and the coins flying into the panel's counter.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/element.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/fx_star_burst.h"

namespace sapper {

class Actions;
class GameEconomy;
class SoundManager;
class VideoOffer;

struct TapToMultiplyRefs {
    GameEconomy& economy;
    VideoOffer& videos;
    SoundManager& sound;
    Tweener& tweener;
    Scheduler& scheduler;
    ui::ElementRegistry& elements;
};

class TapToMultiplyManager {
  public:
    static constexpr std::array<float, 3> angles{28.0f, -28.0f, -64.0f};
    static constexpr float kSwing = 90.0f;
    static constexpr double kOpenBlock = 1.0;
    static constexpr double kVideoDelay = 0.4;
    static constexpr double kCoinGap = 0.05;
    static constexpr double kCloseAfterCoins = 0.5;
    static constexpr double kFade = 0.2;

    // Registers "TapToMultiplyManager.<Operation>" for the panel's buttons.
    TapToMultiplyManager(const TapToMultiplyRefs& refs, Actions& actions);
    ~TapToMultiplyManager();
    TapToMultiplyManager(const TapToMultiplyManager&) = delete;
    TapToMultiplyManager& operator=(const TapToMultiplyManager&) = delete;

    // The multiplier of the zone the needle is in.
    static float Prize(float r);

    void Show();
    void MultiplyButton();
    void TakeCoinsButton();
    void RunRV();
    // The "TapToMultiply" video was watched: the multiplied amount flies in, once.
    void TapToMultiplyCounter();
    void Hide();
    void TurnOffAndTransPanel();
    // Every fixed step while the dial is active: the needle, the offered amount and the pulse.
    void FixedStep(double step);

    bool IsOpen() const { return panel.active(); }

    float rotation = 0.0f;
    float rotationSpeed = 350.0f;
    std::string dialDirection = "right";
    bool dialActive = false;
    float prize = 1.0f;
    std::int32_t coinsWon = 0;
    float pulseAmount = 1.1f;
    std::int32_t coinsCounted = 0;
    std::int32_t countFreq = 10;

    ui::Element panel;                 // "tapToMultiply/panel", its alpha the panel's fade
    ui::Element dial;                  // "tapToMultiply/dial": the needle's rotation
    ui::Element dialHolder;            // "tapToMultiply/dialHolder"
    ui::Element buttonsHolder;         // "tapToMultiply/buttons": interactable while it takes taps
    ui::Element mulitplyButtonAmount;  // "tapToMultiply/multiplyAmount"
    ui::Element currentCoins;          // "tapToMultiply/currentCoins"
    ui::Element currentPrize;          // "tapToMultiply/currentPrize"
    StarBurstAnimation starBurst;      // "tapToMultiply/starBurst"
    ui::Element coinHolder;            // "tapToMultiply/coinHolder"
    ui::Element multiplyButtonPos;     // "tapToMultiply/multiplyButton"
    ui::Element takeCoinPos;           // "tapToMultiply/takeButton"

  private:
    // Blocks the buttons; false when they were blocked already, so one tap alone is taken.
    bool TakeTap();
    void CoinAnimation(int amount, const ui::Element& from);
    void KillTweens();

    GameEconomy& economy_;
    VideoOffer& videos_;
    SoundManager& sound_;
    Tweener& tweener_;
    TweenHandle pulse_;
    bool credited_ = false;
    bool chosen_ = false;
    ScheduledSteps later_;
};

}  // namespace sapper
