// The game-flow controller in a whole scene: presets and the custom board, daily and event
// sizes, the older type form, entering the home board's game, the clock, formats and top bar.
#include "flow/game_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "board/game_manager.h"
#include "board/progress_record.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

// FirstTap touches no tile. It changes only the state and the clock, so these tests can time a
// game without depending on where the mines lie.
class GameUITest : public testing::SceneTest {
  protected:
    // What the first uncovering tap does to the clock.
    void FirstTap() {
        gm->IsFirstClick = false;
        ui->updateStartTime();
    }
    // The order is width, height, mines, the same as in the expected tuples throughout.
    std::tuple<int, int, int> Size() const {
        return {ui->board.boardWidth, ui->board.boardHeight, ui->board.mineCount};
    }
};

TEST_F(GameUITest, PresetsSetTheSizeAndItsKeys) {
    StartScene();
    const std::vector<std::tuple<std::string, int, int, int>> presets = {{"newBeginner", 8, 5, 6},
                                                                         {"easy", 9, 9, 10},
                                                                         {"medium", 16, 16, 40},
                                                                         {"hard", 30, 16, 99},
                                                                         {"expert", 30, 30, 150}};
    // The presets run in one scene, so each also has to replace the size and the stored keys of
    // the one before.
    for (const auto& [difficulty, w, h, m] : presets) {
        Invoke("GameUI.NewStandardGame", difficulty);
        EXPECT_EQ(Size(), std::make_tuple(w, h, m)) << difficulty;
        EXPECT_EQ(fake.prefs.GetInt("boardWidth"), w);
        EXPECT_EQ(fake.prefs.GetInt("boardHeight"), h);
        EXPECT_EQ(fake.prefs.GetInt("mineCount"), m);
        EXPECT_EQ(fake.prefs.GetString("gameDifficulty"), difficulty);
        // No flags are set yet, so the counter equals the number of mines.
        EXPECT_EQ(ui->displayCount, m);
    }
    // An unknown name keeps the size but still makes the game standard.
    ui->gameType = "daily";
    Invoke("GameUI.NewStandardGame", "huge");
    // The size is still that of "expert", the last preset chosen, while the type goes from daily
    // back to standard.
    EXPECT_EQ(Size(), std::make_tuple(30, 30, 150));
    EXPECT_EQ(ui->gameType, "standard");
    EXPECT_EQ(fake.prefs.GetString("gameType"), "standard");
}

TEST_F(GameUITest, MinesMaximumFollowsTheCustomSize) {
    StartScene();
    EXPECT_FLOAT_EQ(ui->newGame.slider_mines.maxValue, 38.0f);  // the range set at creation
    Invoke("GameUI.WidthSlider", "9");
    // The maximum is 0.48 of the tiles: 9 * 9 * 0.48 = 38.88. Moving the slider computes it anew
    // even when the width stays at 9, replacing the 38 set at creation.
    EXPECT_FLOAT_EQ(ui->newGame.slider_mines.maxValue, 38.88f);

    Invoke("GameUI.WidthSlider", "20");
    // 20 * 9 * 0.48 = 86.4, which leaves room for the 80 mines chosen next.
    EXPECT_FLOAT_EQ(ui->newGame.slider_mines.maxValue, 86.4f);
    Invoke("GameUI.MinesSlider", "80");
    Invoke("GameUI.WidthSlider", "9");
    // The chosen 80 no longer fits once the width returns to 9. The mines are whole numbers, so
    // the fraction of the maximum is dropped.
    EXPECT_EQ(ui->newGame.CustomBoardMines, 38);  // lowered, never above 38.88
    EXPECT_EQ(ui->newGame.minesLabel.text(), "38");

    Invoke("GameUI.WidthSlider", "5");
    Invoke("GameUI.HeightSlider", "5");
    // 5 * 5 * 0.48 = 12 exactly, and the 38 mines come down with it.
    EXPECT_FLOAT_EQ(ui->newGame.slider_mines.maxValue, 12.0f);
    EXPECT_EQ(ui->newGame.CustomBoardMines, 12);
    Invoke("GameUI.MinesSlider", "1");
    // The mines slider has a lower end of 3, so asking for 1 gives 3.
    EXPECT_EQ(ui->newGame.CustomBoardMines, 3);
    Invoke("GameUI.WidthSlider", "31");
    EXPECT_EQ(ui->newGame.CustomBoardWidth, 30);
    // Values past what a float holds still land on the slider's ends.
    Invoke("GameUI.WidthSlider", "1e300");
    EXPECT_EQ(ui->newGame.CustomBoardWidth, 30);
    Invoke("GameUI.HeightSlider", "-1e300");
    EXPECT_EQ(ui->newGame.CustomBoardHeight, 5);
}

TEST_F(GameUITest, CustomBoardIsSavedAndRestoredInTheNextRun) {
    StartScene();
    Invoke("GameUI.WidthSlider", "20");
    Invoke("GameUI.HeightSlider", "20");
    // The mines are set after both sides. On the starting 9 by 9 board the maximum would have cut
    // 150 to 38; at 20 by 20 it is 192.
    Invoke("GameUI.MinesSlider", "150");
    Invoke("GameUI.NewStandardGame", "custom");
    EXPECT_EQ(Size(), std::make_tuple(20, 20, 150));
    EXPECT_EQ(fake.prefs.GetInt("CustomBoardMinesMax"), 192);

    // A second start on the same store stands for the next run, so the values below can come only
    // from the saved keys.
    StartScene();
    EXPECT_EQ(ui->newGame.CustomBoardWidth, 20);
    EXPECT_EQ(ui->newGame.CustomBoardHeight, 20);
    EXPECT_EQ(ui->newGame.CustomBoardMines, 150);
    EXPECT_FLOAT_EQ(ui->newGame.slider_mines.maxValue, 192.0f);
    // The fill holds the value itself, not a fraction of the maximum.
    EXPECT_EQ(ui->newGame.slider_mines.element.fill(), 150.0f);
}

TEST_F(GameUITest, NewGameDialogNamesEachDifficultyWithItsBoard) {
    StartScene();
    struct Row {
        const char* difficulty;
        const char* caption;
        const char* size;
    };
    // The size reads width x height · mines. The custom row shows the sliders' starting values, 9
    // by 9 with 9 mines.
    const Row rows[] = {
        {"newBeginner", "Beginner", "8 x 5 · 6"}, {"easy", "Easy", "9 x 9 · 10"},
        {"medium", "Medium", "16 x 16 · 40"},     {"hard", "Hard", "30 x 16 · 99"},
        {"expert", "Expert", "30 x 30 · 150"},    {"custom", "Custom", "9 x 9 · 9"},
    };
    // Paths passed here must exist, because the found element is used without a check.
    const auto text = [&](const std::string& path) { return scene->elements().Find(path)->text(); };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string path = std::string("newgame/selector/") + row.difficulty;
        EXPECT_EQ(text(path + "/caption"), row.caption);
        EXPECT_EQ(text(path + "/size"), row.size);
        // The screen repeats over core's rows, which name their difficulty and badge.
        const ui::Element* choice = scene->elements().Find("newgame/choice/" + std::to_string(i));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(), row.difficulty);
        // The badge is the row's place counted from 1, so "newBeginner" has 1 and "expert" 5. The
        // custom row has none, shown as 0.
        EXPECT_EQ(choice->fill(), row.difficulty == std::string("custom") ? 0.0f : i + 1.0f);
    }
    // Six rows exist, numbered 0 to 5, so a seventh would mean that the repeated element ran past
    // the list.
    EXPECT_EQ(scene->elements().Find("newgame/choice/6"), nullptr);
    // And over the statistics tabs, each with its difficulty's label key.
    const char* tabs[] = {"COMMON_BEGINNER", "COMMON_EASY", "COMMON_MEDIUM", "COMMON_HARD",
                          "COMMON_EXPERT"};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        EXPECT_EQ(text("stats/tab/" + std::to_string(i)), tabs[i]);
    }
    // Statistics have five tabs, one fewer than the choices above, as custom games get none.
    EXPECT_EQ(scene->elements().Find("stats/tab/5"), nullptr);

    // The custom row follows every slider, a mines count lowered by a smaller board included.
    Invoke("GameUI.WidthSlider", "20");
    Invoke("GameUI.MinesSlider", "80");
    // 20 * 9 * 0.48 = 86.4, so 80 mines are allowed and the height keeps its starting 9.
    EXPECT_EQ(text("newgame/selector/custom/size"), "20 x 9 · 80");
    Invoke("GameUI.HeightSlider", "5");
    // 20 * 5 * 0.48 = 48, so the lower height also brings the 80 mines down, and the row must show
    // the lowered count.
    EXPECT_EQ(text("newgame/selector/custom/size"), "20 x 5 · 48");
    Invoke("GameUI.NewStandardGame", "custom");  // which stores the sliders
    StartScene();
    EXPECT_EQ(text("newgame/selector/custom/size"), "20 x 5 · 48");

    // A stored maximum below the stored mines lowers the label and the row alike.
    fake.prefs.SetInt("CustomBoardMinesMax", 30);
    StartScene();
    // The stored 48 mines exceed the stored maximum of 30. The lower value wins at loading, and
    // both texts have to follow it.
    EXPECT_EQ(ui->newGame.CustomBoardMines, 30);
    EXPECT_EQ(ui->newGame.minesLabel.text(), "30");
    EXPECT_EQ(text("newgame/selector/custom/size"), "20 x 5 · 30");
}

TEST_F(GameUITest, DailySizeIsFixedByTheDateAlone) {
    // The seed is day, month and year written one after another without padding: 5, 3 and 2023
    // give 532023.
    EXPECT_EQ(GameSession::DailySeed({.year = 2023, .month = 3, .day = 5}), 532023);
    EXPECT_EQ(GameSession::DailySeed({.year = 2023, .month = 12, .day = 31}), 31122023);

    // Draws a number of random values first, so that the generator stands at a different place
    // before each size is computed. Equal results then show that the date alone sets the seed.
    auto sizeOf = [&](DateTime date, int noise) {
        for (int i = 0; i < noise; ++i) scene->random().Value();
        ui->session.currentDailyDate = date;
        ui->DailyBoardSize();
        return Size();
    };
    StartScene();
    const auto march5 = sizeOf({.year = 2023, .month = 3, .day = 5}, 0);
    EXPECT_EQ(sizeOf({.year = 2023, .month = 3, .day = 5}, 17), march5);
    // Without padding, different dates can share a seed: day 11, month 1 and day 1, month 11 both
    // give 1112026, so their boards have the same size.
    EXPECT_EQ(sizeOf({.year = 2026, .month = 1, .day = 11}, 3),
              sizeOf({.year = 2026, .month = 11, .day = 1}, 5));
    EXPECT_EQ(fake.prefs.GetInt("boardWidth"), ui->board.boardWidth);

    // The generator is reseeded afterwards: what follows is not fixed by the date.
    ui->session.currentDailyDate = {.year = 2023, .month = 3, .day = 5};
    ui->DailyBoardSize();
    // The first value drawn after the daily size is kept. With the clock moved on, the same date
    // must lead to a different one, otherwise the mines too could repeat with the date.
    const float after = scene->random().Value();
    fake.clock.Advance(1.234);
    ui->DailyBoardSize();
    EXPECT_NE(scene->random().Value(), after);
}

// The rows of the table that could have produced a size.
std::set<int> RowsFitting(const GameSession::BoardParamsTable& table,
                          std::tuple<int, int, int> size) {
    // Each row gives a base and an extra for height, width and mines, with both ends included. The
    // ranges of rows can overlap, so one size may fit several rows and the result is a set.
    auto [w, h, m] = size;
    std::set<int> rows;
    for (int i = 0; i < 14; ++i) {
        const auto& r = table[i];
        if (h >= r.heightBase && h <= r.heightBase + r.heightExtra && w >= r.widthBase &&
            w <= r.widthBase + r.widthExtra && m >= r.minesBase &&
            m <= r.minesBase + r.minesExtra) {
            rows.insert(i);
        }
    }
    return rows;
}

TEST_F(GameUITest, EventLevelsDrawFromTheirBand) {
    StartScene();
    // Pairs of a level and the table rows it may draw from. The levels sit at edges such as 9 and
    // 10, or 39 and 40, where the band changes; from 40 on, the last two rows serve.
    const std::vector<std::pair<int, std::set<int>>> bands = {
        {1, {0, 1, 2}},    {9, {0, 1, 2}}, {10, {3, 4, 5}}, {29, {6, 7, 8}},
        {39, {9, 10, 11}}, {40, {12, 13}}, {57, {12, 13}}};
    for (const auto& [level, band] : bands) {
        std::set<int> seen;
        // Enough repeated draws for each row of the band to come up with a size that fits no other
        // row.
        for (int i = 0; i < 200; ++i) {
            ui->EventBoardSize(level);
            const auto rows = RowsFitting(*ui->session.dailyBoardParams, Size());
            ASSERT_FALSE(rows.empty()) << level;
            bool inBand = false;
            // A size that fits several rows passes if at least one of them is in the band, because
            // the size alone cannot tell which row produced it.
            for (int row : rows) inBand = inBand || band.count(row);
            EXPECT_TRUE(inBand) << "level " << level;
            // Only a size with a single fitting row proves that the row was used, so ambiguous
            // ones are left out of the set.
            if (rows.size() == 1) seen.insert(*rows.begin());
        }
        // Equality works both ways: no row from outside the band was drawn, and none inside it was
        // left out.
        EXPECT_EQ(seen, band) << "level " << level;
    }
}

TEST_F(GameUITest, TableVariantIsChosenOnceAtCreation) {
    fake.publisher.SetRemote("B_DAILY_EVENTS_TWEAKED_DIFFICULTY", false);
    StartScene();
    EXPECT_EQ(ui->session.dailyBoardParams, &GameSession::kClassicBoardParams);
    fake.publisher.SetRemote("B_DAILY_EVENTS_TWEAKED_DIFFICULTY", true);
    // The remote value changes after the scene was created, yet the session keeps its table, so
    // sizes do not change rules in the middle of a run.
    EXPECT_EQ(ui->session.dailyBoardParams, &GameSession::kClassicBoardParams);
    // The last classic row reaches a width of 34, past the custom slider's end of 30, so code that
    // handles daily and event boards cannot assume 30 as the limit.
    EXPECT_EQ(GameSession::kClassicBoardParams[13].widthBase +
                  GameSession::kClassicBoardParams[13].widthExtra,
              34);
}

TEST_F(GameUITest, EveryRowOfBothTablesIsBuiltAtTheSizeItsKeysAndRecordSay) {
    for (const bool tweaked : {true, false}) {
        fake.publisher.SetRemote("B_DAILY_EVENTS_TWEAKED_DIFFICULTY", tweaked);
        StartScene();
        // A fixed level keeps the key the same, EventProgressParams_1, so each save below replaces
        // the one before.
        ui->session.currentEventLevel = 1;
        for (const GameSession::BoardParams& row : *ui->session.dailyBoardParams) {
            // Enough draws that each row's largest width comes up.
            for (int draw = 0; draw < 12; ++draw) {
                // Drawing only decides the size; Restart builds the board from it. The size is
                // noted in between, so any change made while building shows up.
                ui->session.DrawSize(row);
                const auto drawn = Size();
                ui->gameType = "event";
                ui->Restart();
                SCOPED_TRACE(::testing::Message()
                             << (tweaked ? "tweaked " : "classic ") << std::get<0>(drawn) << " x "
                             << std::get<1>(drawn));
                // A width beyond the custom limit must not be cut down here, or the stored keys
                // and the tiles would disagree with the drawn size.
                ASSERT_EQ(Size(), drawn);
                EXPECT_EQ(fake.prefs.GetInt("boardWidth"), ui->board.boardWidth);
                EXPECT_EQ(fake.prefs.GetInt("boardHeight"), ui->board.boardHeight);
                EXPECT_EQ(static_cast<int>(ui->board.tiles.size()),
                          ui->board.boardWidth * ui->board.boardHeight);
                ui->SaveGame();
                // Reading the record back with the program's own reader shows that sizes it writes
                // are also accepted, so a wide event game can be continued.
                const auto record =
                    ReadProgressRecord(fake.prefs.GetString("EventProgressParams_1"));
                ASSERT_TRUE(record);
                EXPECT_EQ(
                    std::make_tuple(record->boardWidth, record->boardHeight, record->mineCount),
                    drawn);
            }
        }
    }
}

TEST_F(GameUITest, OlderTypeFormBecomesStandardWhileTheStoredDifficultyWins) {
    fake.prefs.SetString("gameType", "medium");
    fake.prefs.SetString("gameDifficulty", "hard");
    Build();
    EXPECT_EQ(ui->gameType, "standard");
    // Building turns the old type into standard but takes no difficulty from it, neither "medium"
    // nor the stored "hard". The default stays until the start reads the stored difficulty.
    EXPECT_EQ(ui->gameDifficulty, "easy");
    EXPECT_EQ(fake.prefs.GetString("gameType"), "medium");  // nothing written back
    scene->Start();
    EXPECT_EQ(ui->gameDifficulty, "hard");
}

TEST_F(GameUITest, HomeBoardTapSendsStartedOrContinued) {
    StartScene();
    // Drops the events sent while starting, so the next call returns only what the tap sends.
    Events();
    Invoke("GameUI.TapToStart");
    EXPECT_EQ(Events(),
              (std::vector<FakePublisherKit::SentEvent>{{.name = "StandardGame:Started:easy"}}));
    EXPECT_EQ(scene->animator().state(), "trans_menu_game");

    // The sliders change the pending custom size, not the game in progress. With 12 by 9 tiles the
    // maximum is 51.84, so 20 mines stand.
    Invoke("GameUI.WidthSlider", "12");
    Invoke("GameUI.MinesSlider", "20");
    Invoke("DialogManager.NewGame");
    // The dialog refuses input just after opening, so the selector would be ignored without this
    // wait.
    player.WaitForDialog();
    Invoke("DialogManager.NewGameSelector", "custom");
    EXPECT_TRUE(scene->elements().Find("newgame/selector/custom")->active());
    EXPECT_FALSE(scene->elements().Find("newgame/selector/newBeginner")->active());
    Invoke("DialogManager.PlayNewGameButton");
    // A custom game reports width, height and mines instead of a difficulty name; the height is
    // the 9 that was never moved.
    EXPECT_EQ(Events(),
              (std::vector<FakePublisherKit::SentEvent>{{.name = "CustomGame:Started:12:9:20"}}));
    EXPECT_FALSE(player.dialogs().IsOpen());
}

TEST_F(GameUITest, ContinuedGameCountsNeitherTheHomeScreenNorAPauseThere) {
    // A 16 by 16 game with 40 mines, the first tap made, 65000 ms played and the last click at row
    // 3, column 4. The board below matches it: 40 mines and 216 covered safe tiles make 256.
    fake.prefs.SetString("StandardProgressParams", "standard_16_16_40_0_65000_0_0_3_4_medium");
    fake.prefs.SetString("BoardStateStandard", std::string(40, 'C') + std::string(216, '9'));
    fake.prefs.SetInt("dayCompleted", 0);  // the daily bonus, and its offer's event, stay away
    StartScene();
    Events();
    Run(3600);  // an hour on the home screen
    gm->IsFirstClick = false;
    gm->Pause(*ui);  // and the application lost focus there
    Run(5);
    Invoke("GameUI.TapToStart");
    // A restored game is reported as continued, under the difficulty held in its record.
    EXPECT_EQ(
        Events(),
        (std::vector<FakePublisherKit::SentEvent>{{.name = "StandardGame:Continued:medium"}}));
    EXPECT_EQ(ui->gameDifficulty, "medium");
    EXPECT_EQ(Size(), std::make_tuple(16, 16, 40));
    EXPECT_EQ(gm->LastClickRow, 3);
    EXPECT_EQ(gm->LastClickCol, 4);
    Run(1);
    // The saved 65000 ms and one second of play. Neither the hour at home nor the 5 seconds after
    // the pause may be added.
    EXPECT_NEAR(ui->playTime, 66000, 20);
    EXPECT_EQ(ui->topBar.clock.text(), "01:06");
}

TEST_F(GameUITest, ClockCountsPlayOnlyOnTheMonotonicTimer) {
    StartScene();
    Invoke("GameUI.TapToStart");
    Run(5);
    EXPECT_EQ(ui->playTime, 0);  // nothing before the first uncovering tap
    EXPECT_EQ(ui->topBar.clock.text(), "00:00");

    FirstTap();
    Run(10);
    gm->Pause(*ui);
    Run(30);
    gm->Resume(*ui);
    Run(2);
    // 10 seconds before the pause and 2 after it; the 30 in between do not count.
    EXPECT_NEAR(ui->playTime, 12000, 20);

    // The device clock set back a day, then forward a week: the game clock does not move.
    fake.clock.SetLocalMs(fake.clock.LocalMs() - 86'400'000);
    Run(1);
    fake.clock.SetLocalMs(fake.clock.LocalMs() + 7 * 86'400'000LL);
    Run(1);
    // The two seconds run across the clock changes count as usual, bringing 12 seconds to 14.
    EXPECT_NEAR(ui->playTime, 14000, 20);

    // A loss stops the clock; a second chance ten seconds later continues from the loss.
    ui->GameOver(false);
    const auto atLoss = ui->playTime;
    Run(10);
    // Compared exactly, without a tolerance, because a stopped clock must not move at all.
    EXPECT_EQ(ui->playTime, atLoss);
    ui->SecondChanceReward();
    Run(1);
    // The ten seconds between the loss and the second chance are left out, so one more second of
    // play gives exactly one more on the clock.
    EXPECT_NEAR(ui->playTime, atLoss + 1000, 20);
    EXPECT_EQ(ui->topBar.smiley.sprite(), "smiley_happy");
}

TEST_F(GameUITest, ClockLabelSwitchesToHoursAndBackOnRestart) {
    StartScene();
    Invoke("GameUI.TapToStart");
    FirstTap();
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, enough for the label to need its hours
    // form.
    Run(3723);
    EXPECT_EQ(ui->topBar.clock.text(), "01:02:03");
    EXPECT_EQ(ui->topBar.clock.fontSize(), TopBar::kClockHoursFontSize);
    Invoke("GameUI.SmileyRestart");
    EXPECT_EQ(ui->topBar.clock.text(), "00:00");
    // The longer text has its own font size, so going back to minutes has to restore the size as
    // well as the text.
    EXPECT_EQ(ui->topBar.clock.fontSize(), TopBar::kClockFontSize);
    EXPECT_TRUE(gm->IsFirstClick);
    EXPECT_EQ(ui->playTime, 0);
}

TEST_F(GameUITest, TopBarFollowsFlagModeButtonsAndGameType) {
    StartScene();
    Invoke("GameUI.FlagToggle");
    EXPECT_TRUE(gm->IsFlagMode);
    EXPECT_TRUE(ui->topBar.flagOn.active());
    EXPECT_FALSE(ui->topBar.flagOff.active());
    Invoke("GameUI.FlagToggle");
    EXPECT_FALSE(gm->IsFlagMode);
    EXPECT_TRUE(ui->topBar.flagOff.active());

    ui->DisableButtons();
    EXPECT_FALSE(scene->elements().Find("game/button/skip")->interactable());
    EXPECT_FALSE(ui->topBar.smiley.interactable());
    Invoke("GameUI.FlagModeOn");
    // One flag more than there are mines brings up the warning. With flag mode on, the buttons
    // disabled and the smiley sad, this gives the new daily game something to reset.
    ui->displayCount = -1;
    ui->CheckTooManyFlagsOnRestartContinue();
    ui->Smiley("sad");
    ui->Smiley("puzzled");  // unknown: unchanged
    EXPECT_EQ(ui->topBar.smiley.sprite(), "smiley_sad");

    ui->session.currentDailyDate = {.year = 2024, .month = 2, .day = 29};
    Invoke("GameUI.NewDailyGame");
    EXPECT_TRUE(ui->topBar.timeDaily.active() && ui->topBar.dailyBackground.active());
    EXPECT_FALSE(ui->topBar.timeStandard.active());
    // Starting a game undoes the disabling, the flag mode and the warning; none of them may leak
    // from the previous game.
    EXPECT_TRUE(ui->topBar.smiley.interactable());
    EXPECT_FALSE(gm->IsFlagMode);
    EXPECT_FALSE(ui->tooManyFlags.active());
    EXPECT_EQ(ui->mineText.text(), GameScreen::FormatMineCount(ui->board.mineCount));
    // Events were not collected earlier in this test, so the single entry also shows that toggling
    // flag mode sends nothing. The date in its name has no padding.
    EXPECT_EQ(Events(),
              (std::vector<FakePublisherKit::SentEvent>{{.name = "DailyGame:Started:2024:2:29"}}));
}

}  // namespace
}  // namespace sapper
