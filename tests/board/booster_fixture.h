// A board with its boosters connected to a recording game screen and a wallet that keeps the
// stock on the board, with the scheduler and tweener run frame by frame.
#pragma once

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/boosters.h"
#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "services/dvr.h"

namespace sapper::testing {

class RecordingBoosterScreen : public BoosterScreen {
  public:
    bool IsShowing() const override { return showing; }
    void ShowContinueDialog(std::string_view textKey) override { dialogs.emplace_back(textKey); }
    void EnableButtons() override { buttonsEnabled = true; }
    void DisableButtons() override { buttonsEnabled = false; }
    void RaiseInputShield() override { ++shieldRaises; }
    Vec2 ScrollPosition() const override { return scroll; }
    void SetScrollPosition(Vec2 normalised) override { scroll = normalised; }
    bool IsZoomedOut() const override { return zoomedOut; }
    void StartZoomOut() override { ++zoomOuts; }
    void StopZoom() override { zoomedOut = true; }
    double ZoomDuration() const override { return 0.5; }
    float ZoomScale() const override { return 1.0f; }
    Vec2 BoardToCanvas(Vec2 boardPoint) const override { return boardPoint + Vec2{0, 240}; }
    void BubbleAppear() override { ++bubbleAppears; }

    bool showing = true;
    bool zoomedOut = true;
    bool buttonsEnabled = true;
    std::vector<std::string> dialogs;
    int shieldRaises = 0;
    int zoomOuts = 0;
    int bubbleAppears = 0;
    Vec2 scroll;
};

// Keeps the counts on the board as the economy does: a hint taken from stock forgets the hint
// found last.
class BoardWallet : public BoosterWallet {
  public:
    explicit BoardWallet(Board& board) : board_(board) {}
    int Coins() const override { return coins; }
    void UseCoins(int amount) override { coins -= amount; }
    void UpdateHintCount(int delta) override {
        board_.hintCount += delta;
        board_.foundHintRow = board_.foundHintCol = -1;
    }
    void UpdateBullseyeCount(int delta) override { board_.bullseyeCount += delta; }
    void UpdateSkipCount(int delta) override { board_.skipCount += delta; }

    int coins = 0;

  private:
    Board& board_;
};

// The engine pieces that the boosters and the economy add to a board.
class ScheduledBoardTest : public BoardTest {
  protected:
    MemoryLog log;
    Scheduler scheduler;
    Tweener tweener{log};
    Actions actions{log};
    FixedLayout layout;
    DVR dvr{kit, log};
};

class BoosterTest : public ScheduledBoardTest {
  protected:
    BoosterTest() {
        board.ConnectBoosters({wallet, boosterScreen, dvr, prefs, scheduler, tweener, layout},
                              actions);
    }
    // Frames of 1/60 s through the scheduler, the tweener and the board, as the scene runs them.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            scheduler.Advance(kFrame);
            tweener.Update(kFrame);
            board.Update(kFrame);
        }
    }
    // Marks tiles uncovered without a reveal, for fixtures that need an exact uncovered area.
    void Uncovered(const Cells& cells) {
        for (auto [r, c] : cells) {
            At(r, c).isVisited = true;
            At(r, c).SetState(static_cast<MarkState>(At(r, c).adjacentMine));
        }
    }

    RecordingBoosterScreen boosterScreen;
    BoardWallet wallet{board};
};

}  // namespace sapper::testing
