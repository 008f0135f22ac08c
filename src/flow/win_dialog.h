// The standard win dialog: its time, best-time and statistics rows, confetti and turning rays,
// the window's own animation state that leads into the win jingle and the dialog's appearance,
// and the win summary panel that stays over the board behind it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/animator.h"
#include "platform/element.h"
#include "platform/scheduler.h"

namespace sapper {

class WinDialog {
  public:
    static constexpr double kShieldTime = 0.2;
    static constexpr float kRayDegreesPerSecond = 10.0f;
    // When the window's state "trans_game_windialog" calls the jingle and the end of the win
    // animation.
    static constexpr double kJingleAt = 0.0;
    static constexpr double kEndOfAnimationAt = 1.0;

    // `clickShield` keeps every touch off the screen while it is active. The window's timeline
    // calls "GameUI.TriggerWinAnimation", "GameUI.WinJingle" and "GameUI.EndOfWinAnimation".
    WinDialog(ui::ElementRegistry& registry, Scheduler& scheduler, ui::Element& clickShield,
              const Actions& actions, Tweener& tweener, const Log& log);
    ~WinDialog();
    WinDialog(const WinDialog&) = delete;
    WinDialog& operator=(const WinDialog&) = delete;

    // Sets the kind up (statistics rows hidden for a custom board), shows the confetti and plays
    // the window's state; the window itself appears with Show.
    void WinStandard(bool custom);
    // Visible, taking touches kShieldTime later.
    void Show();
    // Off at once with its confetti and anything still scheduled; the shield comes down.
    void Hide();
    // Per frame: the two rays turn while the window shows.
    void Update(double dt);

    bool Accepts() const { return window.active() && !clickShield_.active(); }

    // The difficulty's label key and its best time, in the dialog and the summary.
    void ShowDifficulty(std::string_view labelKey, std::int32_t bestTime);
    // The game's time; the best-time caption and colour tell a new best; the summary's best-time
    // row only for a board with statistics.
    void ShowTimes(std::int32_t playTime, bool newBest, bool hasStats);

    ui::Element window;                           // "dialog/win"
    ui::Element time;                             // "dialog/win/time"
    ui::Element difficulty;                       // "dialog/win/difficulty": the label key
    ui::Element bestTime;                         // "dialog/win/bestTime"
    ui::Element bestTimeCaption;                  // "dialog/win/bestTimeCaption": the caption key
    std::array<ui::Element, 2> winStandardStats;  // "dialog/win/stats/difficulty", ".../bestTime"
    ui::Element newGameButton;                    // "dialog/win/newGame"
    ui::Element homeButton;                       // "dialog/win/home"
    ui::Element confetti;                         // "dialog/win/confetti"
    std::array<ui::Element, 2> rays;              // "dialog/win/ray0", "dialog/win/ray1"

    ui::Element summaryTime;             // "game/winSummary/time"
    ui::Element summaryBestTime;         // "game/winSummary/bestTime"
    ui::Element summaryBestTimeCaption;  // "game/winSummary/bestTimeCaption"
    ui::Element summaryBestTimeRow;      // "game/winSummary/bestTimeRow"

    Animator amt;

  private:
    Scheduler& scheduler_;
    ui::Element& clickShield_;
    Scheduler::Handle lower_ = 0;
};

}  // namespace sapper
