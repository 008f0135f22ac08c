// The celebration after a win: every mine's flag turns into a mine, row by row from the first
// horizontal index, then squashes, bursts into sparks and settles faded. Its effects are elements
// of the board's effect layer and live until the next game is laid out.
#pragma once

#include <functional>
#include <vector>

#include "platform/element.h"

namespace sapper {

class Board;
class EffectLayer;
class PreferencesStore;
class SmokePuffs;
class Tile;

// One mine's effect: the empty tile over the flag's face, the flag turning into the mine above it.
struct TileWinAnimation {
    static constexpr double kFlip = 0.17;  // each half of the turn
    static constexpr double kPause = 0.1;
    static constexpr double kSquash = 0.3;
    static constexpr double kRelease = 0.08;
    static constexpr float kSettledAlpha = 0.35f;
    // The explosion's sparks fly this long from the end of the squash.
    static constexpr double kSparkSeconds = 0.35;
    static constexpr int kSparks = 6;
    // From an effect's creation until its last spark has gone.
    static constexpr double kLength = 2 * kFlip + kPause + kSquash + kSparkSeconds;

    const Tile* tile = nullptr;
    ui::Element* uncovered = nullptr;
    ui::Element* flagToMine = nullptr;
    std::vector<ui::Element*> sparks;
    int animState = 0;  // 0-4 as the steps run, 5 once settled
    double animStartTime = 0.0;
    double sparkStartTime = -1.0;
};

class TileWinAnimations {
  public:
    TileWinAnimations(Board& board, EffectLayer& layer, const PreferencesStore& prefs);

    // Starts the celebration at the first row; the rows follow one per fixed step.
    void TriggerTileWinAnimation();
    // The engine's fixed-rate step: the next row's mines celebrate.
    void FixedStep();
    // Per frame: every effect's steps.
    void Update(double dt);
    // Every effect goes, as a new, restarted or restored game is laid out.
    void Clear();
    // Where a burst's smoke puffs; without it a burst only throws sparks.
    void SmokeWith(SmokePuffs& smoke) { smoke_ = &smoke; }
    // Every row has celebrated and every effect has settled (true before any celebration).
    bool Finished() const;
    // Runs once the running celebration has finished; at once when none runs.
    void WhenFinished(std::function<void()> then);

    const std::vector<TileWinAnimation>& effects() const { return effects_; }

  private:
    void TileWinPrefab(const Tile& tile);
    void Step(TileWinAnimation& effect);
    void Explode(TileWinAnimation& effect);
    void MoveSparks(TileWinAnimation& effect);

    Board& board_;
    EffectLayer& layer_;
    const PreferencesStore& prefs_;
    SmokePuffs* smoke_ = nullptr;
    std::vector<TileWinAnimation> effects_;
    double now_ = 0.0;
    int nextRow_ = -1;  // -1 while no celebration creates rows
    std::function<void()> then_;
};

}  // namespace sapper
