// The lose dialog: the kind shown for the game type, the coin revive offer and its price, the
// frozen time, the one-second wait before it appears and the board view it can step aside for.
#pragma once

#include <array>
#include <string_view>

#include "board/game_mode.h"
#include "platform/element.h"
#include "platform/scheduler.h"

namespace sapper {

class LoseDialog {
  public:
    static constexpr double kAppearDelay = 1.0;
    static constexpr double kShieldTime = 0.2;

    // `clickShield` keeps every touch off the screen while it is active.
    LoseDialog(ui::ElementRegistry& registry, Scheduler& scheduler, ui::Element& clickShield);
    ~LoseDialog();
    LoseDialog(const LoseDialog&) = delete;
    LoseDialog& operator=(const LoseDialog&) = delete;

    // The kind of the game, with the revive offer at `price` only when `offerRevive`. Input is
    // shielded at once; the window appears kAppearDelay later and takes touches kShieldTime
    // after that.
    void Open(GameKind kind, bool offerRevive, int price, std::string_view time);
    // Off at once, with anything still scheduled; the shield comes down.
    void Hide();
    // Steps aside so the uncovered board can be looked at; the return button shows.
    void GoLoseToViewBoard();
    // Back from the board: the same kind again, without the revive offer.
    void GoViewBoardToContinue();
    void DisableSecondChance();

    // The window shows and its buttons take touches.
    bool Accepts() const { return window.active() && !clickShield_.active(); }
    bool OffersRevive() const { return Accepts() && revive.active(); }
    bool IsViewingBoard() const { return viewBoardContinue.active(); }

    ui::Element window;                // "dialog/lose"
    std::array<ui::Element, 3> kinds;  // "dialog/lose/standard", ".../daily", ".../event"
    ui::Element fakeTime;              // "dialog/lose/time": the clock frozen at the loss
    ui::Element revive;                // "dialog/lose/revive": the coin revive offer
    ui::Element useCoinsAmount;        // "dialog/lose/revive/price"
    ui::Element newGameButton;         // "dialog/lose/newGame"
    ui::Element homeButton;            // "dialog/lose/home"
    ui::Element viewBoardButton;       // "dialog/lose/viewBoard"
    ui::Element viewBoardContinue;     // "game/viewBoard/continue": back to the dialog

  private:
    void Cancel();

    Scheduler& scheduler_;
    ui::Element& clickShield_;
    Scheduler::Handle appear_ = 0;
    Scheduler::Handle lower_ = 0;
};

}  // namespace sapper
