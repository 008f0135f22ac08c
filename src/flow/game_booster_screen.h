// The game screen as the boosters see it, over the game-flow controller: its buttons, input
// shield and zoom, the board's scroll position, and the continue dialog for the hint's refusals.
#pragma once

#include "board/boosters.h"
#include "platform/animator.h"
#include "platform/element.h"

namespace sapper {

class ContinueDialog;
class GameUI;
class Navigation;

class GameBoosterScreen : public BoosterScreen {
  public:
    // The help bubble's "bubbleAppear" and "bubbleFade" play on an animator of their own, so they
    // never cut a screen transition short.
    GameBoosterScreen(GameUI& ui, ContinueDialog& continueDialog, Navigation& navigation,
                      ui::ElementRegistry& registry, const Actions& actions, Tweener& tweener,
                      const Log& log);

    bool IsShowing() const override;
    void ShowContinueDialog(std::string_view textKey) override;
    void EnableButtons() override;
    void DisableButtons() override;
    void RaiseInputShield() override;
    Vec2 ScrollPosition() const override;
    void SetScrollPosition(Vec2 normalised) override;
    bool IsZoomedOut() const override;
    void StartZoomOut() override;
    void StopZoom() override;
    double ZoomDuration() const override;
    float ZoomScale() const override;
    Vec2 BoardToCanvas(Vec2 boardPoint) const override;
    void BubbleAppear() override;
    void BubbleFade() override;
    void ShowShop() override;

  private:
    GameUI& ui_;
    ContinueDialog& continueDialog_;
    Navigation& navigation_;
    Animator bubble_;
};

}  // namespace sapper
