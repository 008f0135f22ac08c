// What the hint, bullseye and skip boosters and the auto-complete walker need from outside the
// board: the wallet that holds the stock and coins, and the game screen's dialogs, zoom and scroll.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace sapper {

class Actions;
class DVR;
class Layout;
class PreferencesStore;
class Scheduler;
class Tweener;

// The stock and the coins; every change saves and refreshes the labels that show it.
class BoosterWallet {
  public:
    virtual ~BoosterWallet() = default;
    virtual int Coins() const = 0;
    virtual void UseCoins(int amount) = 0;
    // Also forgets the hint found last (foundHintRow, foundHintCol = -1).
    virtual void UpdateHintCount(int delta) = 0;
    virtual void UpdateBullseyeCount(int delta) = 0;
    virtual void UpdateSkipCount(int delta) = 0;
};

// The game screen as the boosters see it.
class BoosterScreen {
  public:
    virtual ~BoosterScreen() = default;
    // The game screen is the one showing.
    virtual bool IsShowing() const = 0;
    // The continue dialog with one localised text.
    virtual void ShowContinueDialog(std::string_view textKey) = 0;
    virtual void EnableButtons() = 0;
    virtual void DisableButtons() = 0;
    // Keeps every touch off the board and the buttons until GameScreen::LowerInputShield.
    virtual void RaiseInputShield() = 0;
    // The board's scroll position, 0 to 1 on each axis.
    virtual Vec2 ScrollPosition() const = 0;
    virtual void SetScrollPosition(Vec2 normalised) = 0;
    virtual bool IsZoomedOut() const = 0;
    virtual void StartZoomOut() = 0;
    virtual void StopZoom() = 0;
    virtual double ZoomDuration() const = 0;
    virtual float ZoomScale() const = 0;
    // A point of the board area (tile placements) on the reference canvas.
    virtual Vec2 BoardToCanvas(Vec2 boardPoint) const = 0;
    // The help bubble's "bubbleAppear" and "bubbleFade" animations.
    virtual void BubbleAppear() = 0;
    virtual void BubbleFade() = 0;
    // The coin shop over the game, for a booster the player has neither in stock nor coins for.
    virtual void ShowShop() = 0;
};

// What the scene hands the board as it is built.
struct BoosterLinks {
    BoosterWallet& wallet;
    BoosterScreen& screen;
    const DVR& dvr;
    PreferencesStore& prefs;
    Scheduler& scheduler;
    Tweener& tweener;
    const Layout& layout;
};

}  // namespace sapper
