// The prize wheel over the win dialogs: its prize list and exit rule, the spin that slows step by
// step onto one of eight segments, the multiplied amount it shows and the claim through a video.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/element.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"

namespace sapper {

class Actions;
class GameEconomy;
class Localisation;
class Random;
class SoundManager;
class VideoOffer;

struct PrizeElement {
    // The segment's label, "x" and a decimal number.
    std::string prize;
};

struct SpinToWinManager {
    enum class Exit { Always = 0, OnlyAfterSpin = 1, Never = 2 };

    std::vector<PrizeElement> prizeList{{"x1.5"}, {"x2"}, {"x1.5"}, {"x3"},
                                        {"x1.5"}, {"x2"}, {"x1.5"}, {"x5"}};
    Exit showPopupOnExit = Exit::OnlyAfterSpin;
};

struct SpinToWinRefs {
    const SpinToWinManager& manager;
    GameEconomy& economy;
    VideoOffer& videos;
    SoundManager& sound;
    const Localisation& localisation;
    Random& random;
    Tweener& tweener;
    Scheduler& scheduler;
    ui::ElementRegistry& elements;
};

class SpinToWin {
  public:
    static constexpr int kSegments = 8;
    static constexpr std::array<float, kSegments> finalAngles{22.5f,  67.5f,  112.5f, 157.5f,
                                                              202.5f, 247.5f, 292.5f, 337.5f};
    static constexpr float kStep = 45.0f;
    static constexpr float kLastStep = 2.9f;  // a step slower than this is not taken
    static constexpr float kSlowest = 3.0f;

    // Copies the prize list and starts closed. Registers "SpinToWin.<Operation>".
    SpinToWin(const SpinToWinRefs& refs, Actions& actions);
    ~SpinToWin();
    SpinToWin(const SpinToWin&) = delete;
    SpinToWin& operator=(const SpinToWin&) = delete;

    void Show();
    void Spin();
    void Collect();
    void CloseButton();
    void HidePanel();
    void Hide();
    void ClosePanel();
    void StopSpin();
    // The exit confirmation's two buttons.
    void ClosePopupButton();
    void ClaimPopupButton();
    // Per frame while spinning: the next step takes a little longer.
    void Update();

    bool IsOpen() const { return spinToWinPanel.active(); }

    std::array<std::string, kSegments> spinnerTexts;
    float prize = 0.0f;
    int spinnerPrizeIndex = -1;
    float spinDur = 0.001f;
    bool spinned = false;
    bool spinning = false;
    bool claimed = false;
    int rotateCounts = 0;

    ui::Element spinToWinPanel;     // "spinWheel/panel", its alpha the panel's fade
    ui::Element canvasBlur;         // "spinWheel/backdrop"
    ui::Element spinToWinTitleObj;  // "spinWheel/titleHolder"
    ui::Element spinToWinTitle;     // "spinWheel/title": the text shown
    ui::Element bg;                 // "spinWheel/bg"
    ui::Element cross;              // "spinWheel/cross"
    ui::Element spinner;            // "spinWheel/spinner"
    ui::Element spinnerPanel;       // "spinWheel/spinner/turning": its rotation in 0 .. 360
    std::array<ui::Element, kSegments> segments;  // "spinWheel/segment/<i>": the labels
    ui::Element collectPanelRect;                 // "spinWheel/collect"
    ui::Element tapToSpinButton;                  // "spinWheel/spinButton"
    ui::Element claimRewardButton;                // "spinWheel/claimButton"
    ui::Element confirmExitPopup;                 // "spinWheel/confirm"
    ui::Element claimButtonText;                  // "spinWheel/confirm/claimText": the caption key

  private:
    void Rotate();
    void Stopped(int segment);
    void ClosePanelAnimated();
    void KillTweens();

    const SpinToWinManager& manager_;
    GameEconomy& economy_;
    VideoOffer& videos_;
    SoundManager& sound_;
    const Localisation& localisation_;
    Random& random_;
    Tweener& tweener_;
    std::vector<PrizeElement> prizes_;
    TweenHandle step_;
    ScheduledSteps later_;
};

}  // namespace sapper
