// The win celebration: rows in order one fixed step apart, each mine's steps and their timing,
// the theme's mine, and its end: the wait for it, and a new game sweeping it away.
#include "board/tile_win_animation.h"

#include "board_fixture.h"

namespace sapper::testing {
namespace {

class TileWinAnimationTest : public BoardTest {
  protected:
    TileWinAnimations& celebration() { return board.winAnimations; }
    // Frames of one sixtieth run the effects, with a fixed step every fiftieth as the scene has.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            celebration().Update(kFrame);
            time_ += kFrame;
            while (steps_ * 0.02 < time_ - 1e-9) {
                ++steps_;
                celebration().FixedStep();
            }
        }
    }
    double time_ = 0.0;
    int steps_ = 0;
};

TEST_F(TileWinAnimationTest, RowsCelebrateInOrderOneFixedStepApart) {
    Layout(5, 3, {{4, 0}, {2, 2}, {0, 1}, {2, 0}});
    board.TriggerTileWinAnimation();
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (int step = 0; step < 6; ++step) {
        std::vector<std::pair<int, int>> tiles;
        for (const TileWinAnimation& effect : celebration().effects()) {
            tiles.emplace_back(effect.tile->row, effect.tile->col);
        }
        rows.push_back(tiles);
        celebration().FixedStep();
    }
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(rows, (std::vector<Cells>{{{0, 1}},
                                        {{0, 1}},
                                        {{0, 1}, {2, 0}, {2, 2}},
                                        {{0, 1}, {2, 0}, {2, 2}},
                                        {{0, 1}, {2, 0}, {2, 2}, {4, 0}},
                                        {{0, 1}, {2, 0}, {2, 2}, {4, 0}}}));
    // Each effect sits on its mine, on the board's effect layer.
    const TileWinAnimation& first = celebration().effects().front();
    EXPECT_EQ(first.flagToMine->position(), board.EffectPosition(At(0, 1)));
    EXPECT_EQ(first.flagToMine->path().rfind("fx/board/", 0), 0u);
}

TEST_F(TileWinAnimationTest, EachFlagTurnsIntoAMineSquashesBurstsAndSettles) {
    Layout(3, 3, {{0, 1}});
    board.TriggerTileWinAnimation();
    const TileWinAnimation& effect = celebration().effects().front();
    struct Moment {
        double at;  // seconds since the effect began
        const char* sprite;
        float scaleX;  // of the icon's full size
        float scaleY;
        float alpha;
        bool sparks;
    };
    // Each step ends on the frame its value arrives, so later steps start up to a frame late.
    const Moment moments[] = {
        {0.05, "flag", 0.791f, 1.0f, 1.0f, false},    // turning away
        {0.2, "mine", 0.027f, 1.0f, 1.0f, false},     // turned: the mine turns back
        {0.4, "mine", 1.0f, 1.0f, 1.0f, false},       // the pause
        {0.6, "mine", 0.925f, 1.079f, 1.0f, false},   // squashing
        {0.8, "mine", 0.888f, 1.119f, 0.755f, true},  // burst, springing back and fading
        {1.0, "mine", 1.0f, 1.0f, 0.35f, true},       // settled, sparks still flying
        {1.2, "mine", 1.0f, 1.0f, 0.35f, false},      // sparks gone
    };
    double elapsed = 0.0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        Run(m.at - elapsed);
        elapsed = m.at;
        const ui::Element& icon = *effect.flagToMine;
        EXPECT_EQ(icon.sprite(), m.sprite);
        EXPECT_NEAR(icon.scale().x / 0.8f, m.scaleX, 0.01f);
        EXPECT_NEAR(icon.scale().y / 0.8f, m.scaleY, 0.01f);
        EXPECT_NEAR(icon.alpha(), m.alpha, 0.01f);
        EXPECT_EQ(!effect.sparks.empty(), m.sparks);
        EXPECT_TRUE(effect.uncovered->active());
    }
    EXPECT_TRUE(celebration().Finished());
}

TEST_F(TileWinAnimationTest, TheRetroThemeTurnsFlagsIntoItsOwnMines) {
    prefs.SetString("SelectedTheme", "Retro");
    Layout(3, 3, {{0, 1}});
    board.TriggerTileWinAnimation();
    Run(0.2);
    EXPECT_EQ(celebration().effects().front().flagToMine->sprite(), "mine_retro");
}

TEST_F(TileWinAnimationTest, TheWaitEndsOnceAndANewGameSweepsTheCelebrationAway) {
    Layout(4, 3, {{0, 0}, {3, 2}});
    int dialogs = 0;
    celebration().WhenFinished([&] { ++dialogs; });
    EXPECT_EQ(dialogs, 1);  // nothing to wait for

    board.TriggerTileWinAnimation();
    celebration().WhenFinished([&] { ++dialogs; });
    for (int step = 0; step < 4; ++step) celebration().FixedStep();
    Run(TileWinAnimation::kLength - 0.05);
    EXPECT_EQ(dialogs, 1);
    Run(0.1);
    EXPECT_EQ(dialogs, 2);
    Run(1.0);
    EXPECT_EQ(dialogs, 2);

    // Restarted mid-way: every effect goes, and the wait with them.
    board.TriggerTileWinAnimation();
    celebration().WhenFinished([&] { ++dialogs; });
    Run(0.5);
    board.Restart();
    EXPECT_TRUE(celebration().effects().empty());
    EXPECT_EQ(board.effects.Showing(), 0);
    Run(2.0);
    EXPECT_EQ(dialogs, 2);
}

}  // namespace
}  // namespace sapper::testing
