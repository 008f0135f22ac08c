// What each kind of game does in game flow: saving it, settling and recording a loss, its part of
// a win, the way back home, and which time panel and lose dialog kind show for it.
#pragma once

#include <cstddef>

namespace sapper {

class GameMode;
class GameUI;

class PlayMode {
  public:
    virtual ~PlayMode() = default;

    // The play of a mode; one stateless object each.
    static const PlayMode& Of(const GameMode& mode);

    // SaveStandardProgress, SaveDailyProgress or SaveEventProgress.
    virtual void Save(GameUI& ui) const = 0;
    // What a lose dialog's new-game and home buttons settle: EndGame, or EndLoseEvent.
    virtual void SettleLoss(GameUI& ui) const = 0;
    // The statistics and analytics of a settled loss.
    virtual void RecordLoss(GameUI& ui) const = 0;
    // The mode's part of a win, after the steps every win shares.
    virtual void Won(GameUI& ui) const = 0;
    // The game screen's back button, after the game is saved.
    virtual void Leave(GameUI& ui) const = 0;
};

}  // namespace sapper
