// What a benchmark's board hands its boosters: a screen that always shows the board, a wallet
// whose stock never runs out, and the engine pieces they run on.
#pragma once

#include "board/boosters.h"
#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "services/dvr.h"

namespace sapper {

class View : public BoosterScreen {
  public:
    bool IsShowing() const override { return true; }
    void ShowContinueDialog(std::string_view) override {}
    void EnableButtons() override {}
    void DisableButtons() override {}
    void RaiseInputShield() override {}
    Vec2 ScrollPosition() const override { return scroll; }
    void SetScrollPosition(Vec2 normalised) override { scroll = normalised; }
    bool IsZoomedOut() const override { return true; }
    void StartZoomOut() override {}
    void StopZoom() override {}
    double ZoomDuration() const override { return 0.5; }
    float ZoomScale() const override { return 1.0f; }
    Vec2 BoardToCanvas(Vec2 boardPoint) const override { return boardPoint; }
    void BubbleAppear() override {}
    void BubbleFade() override {}
    void ShowShop() override {}
    Vec2 scroll;
};

// A stock that never runs out.
class Wallet : public BoosterWallet {
  public:
    int Coins() const override { return 0; }
    void UseCoins(int) override {}
    void UpdateHintCount(int) override {}
    void UpdateBullseyeCount(int) override {}
    void UpdateSkipCount(int) override {}
};

struct BenchBoosters {
    explicit BenchBoosters(const PublisherKit& kit) : dvr(kit, log) {}
    BoosterLinks Links() { return {wallet, view, dvr, prefs, scheduler, tweener, layout}; }

    MemoryPreferences prefs;
    MemoryLog log;
    FixedLayout layout;
    Scheduler scheduler;
    Tweener tweener{log};
    Actions actions{log};
    DVR dvr;
    Wallet wallet;
    View view;
};

}  // namespace sapper
