// Stored values the controller reads at start-up that no play could have written: a mines
// maximum past what the size allows, and a difficulty no preset has.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "flow/game_ui.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

class StoredValuesTest : public testing::SceneTest {};

TEST_F(StoredValuesTest, StoredMinesMaximumNeverRaisesTheSizesOwn) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // 9 x 9 holds at most 38 mines (81 x 0.48, truncated); 3 is the slider's least.
    const struct {
        int stored;
        int mines;
    } cases[] = {{kMax, 38}, {1000, 38}, {30, 30}, {-5, 3}, {kMin, 3}};
    for (const auto& c : cases) {
        fake.prefs.SetInt("CustomBoardWidth", 9);
        fake.prefs.SetInt("CustomBoardHeight", 9);
        fake.prefs.SetInt("CustomBoardMines", 72);
        fake.prefs.SetInt("CustomBoardMinesMax", c.stored);
        StartScene();
        Invoke("GameUI.MinesSlider", "72");
        EXPECT_EQ(ui->newGame.CustomBoardMines, c.mines) << c.stored;
        Invoke("GameUI.NewStandardGame", "custom");
        EXPECT_EQ(ui->board.mineCount, c.mines) << c.stored;
        EXPECT_EQ(fake.prefs.GetInt("CustomBoardMinesMax"), c.mines) << c.stored;
    }
}

TEST_F(StoredValuesTest, StoredDifficultyThatIsNoneFallsBackToEasy) {
    const struct {
        const char* stored;
        const char* used;
    } cases[] = {{"nonsense", "easy"}, {"", "easy"},         {"Easy", "easy"},
                 {"hard", "hard"},     {"custom", "custom"}, {"debug", "debug"}};
    for (const auto& c : cases) {
        fake.prefs.SetString("gameDifficulty", c.stored);
        fake.log.lines.clear();
        StartScene();
        EXPECT_EQ(ui->gameDifficulty, c.used) << c.stored;
        EXPECT_EQ(fake.prefs.GetString("gameDifficulty"), c.used) << c.stored;
        EXPECT_EQ(fake.log.Contains("gameDifficulty"), std::string(c.stored) != c.used) << c.stored;
    }
}

}  // namespace
}  // namespace sapper
