// Board sizes: the difficulty presets and the custom board applied, the daily and event size
// tables, and the older game-type form.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/difficulties.h"
#include "flow/game_ui.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "services/dvr.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

// Turns a difficulty, the custom sliders, a date or an event level into the board's height, width
// and mine count, and stores those in the preferences. Standard games take fixed presets, while
// daily and event games draw a row of the table chosen by DailyEventParams and then vary it. This
// count must match the rows of both tables, because the daily draw uses it as its exclusive upper
// limit.
constexpr int kDailyRows = 14;

// Event levels are 1-based; each band draws uniformly from its rows.
struct Band {
    int firstLevel, firstRow, lastRow;
};
// Ordered from the highest first level down, because EventBoardSize takes the first band that
// fits. Level 25 passes over 40 and 30, stops at 20 and draws from rows 6 to 8.
constexpr std::array<Band, 5> kEventBands{{
    {40, 12, 13},
    {30, 9, 11},
    {20, 6, 8},
    {10, 3, 5},
    {1, 0, 2},
}};

}  // namespace

const GameUI::BoardParamsTable GameUI::kTweakedBoardParams{{
    {7, 1, 7, 1, 7, 1},
    {9, 1, 6, 1, 7, 1},
    {6, 1, 9, 1, 7, 1},
    {9, 1, 9, 1, 10, 1},
    {11, 1, 7, 1, 10, 1},
    {7, 1, 11, 1, 10, 1},
    {11, 1, 11, 1, 20, 2},
    {13, 1, 9, 1, 20, 2},
    {9, 1, 13, 1, 20, 2},
    {13, 1, 13, 1, 30, 3},
    {15, 1, 11, 1, 30, 3},
    {11, 1, 15, 1, 30, 3},
    {16, 1, 16, 1, 40, 4},
    {16, 1, 22, 1, 45, 4},
}};

// Must keep as many rows as the tweaked table, since the daily draw and the event bands use the
// same row numbers for both.
const GameUI::BoardParamsTable GameUI::kClassicBoardParams{{
    {7, 1, 7, 1, 7, 1},
    {10, 1, 5, 1, 8, 1},
    {5, 1, 10, 1, 8, 1},
    {9, 1, 9, 1, 10, 2},
    {12, 2, 7, 1, 10, 2},
    {7, 1, 12, 2, 10, 2},
    {13, 1, 13, 1, 40, 5},
    {18, 2, 12, 1, 40, 5},
    {12, 1, 18, 2, 40, 5},
    {16, 1, 16, 1, 40, 8},
    {14, 1, 20, 2, 50, 8},
    {20, 2, 14, 1, 50, 8},
    {18, 1, 18, 1, 70, 10},
    {16, 1, 30, 4, 90, 10},
}};

void GameUI::WriteBoardSize() {
    prefs_.SetInt("boardHeight", board.boardHeight);
    prefs_.SetInt("boardWidth", board.boardWidth);
    prefs_.SetInt("mineCount", board.mineCount);
}

void GameUI::ApplyPreset(std::string_view difficulty) {
    const Difficulty* preset = FindDifficulty(difficulty);
    // An unknown name or "custom" changes nothing, neither the board nor the stored difficulty.
    // Custom sizes come from the sliders in CustomGame.
    if (!preset || preset->name == "custom") return;
    board.boardWidth = preset->width;
    board.boardHeight = preset->height;
    board.mineCount = preset->mines;
    WriteBoardSize();
    gameDifficulty = preset->name;
    prefs_.SetString("gameDifficulty", gameDifficulty);
    // A negative page means the preset has no statistics page, so the selected one stays.
    if (preset->statsPage >= 0) stats_.SetStats(preset->statsPage);
}

void GameUI::NewBeginnerGame() {
    ApplyPreset("newBeginner");
}
void GameUI::BeginnerGame() {
    ApplyPreset("beginner");
}

void GameUI::CustomGame() {
    board.boardHeight = static_cast<int>(newGame.slider_height.value);
    board.boardWidth = static_cast<int>(newGame.slider_width.value);
    board.mineCount = static_cast<int>(newGame.slider_mines.value);
    WriteBoardSize();
    gameDifficulty = "custom";
    prefs_.SetString("gameDifficulty", gameDifficulty);
    SaveCustomSliders();
}

bool GameUI::ApplyStandard(std::string_view difficulty) {
    if (difficulty == "custom") {
        CustomGame();
        return true;
    }
    // The dialog's presets; the tutorial's board is not one a player picks.
    const Difficulty* preset = FindDifficulty(difficulty);
    // Returns false without touching the board, so the caller can tell that no size was applied.
    if (!preset || !preset->offered) return false;
    ApplyPreset(difficulty);
    return true;
}

void GameUI::DailyEventParams() {
    dailyBoardParams =
        dvr_.DAILY_EVENTS_TWEAKED_DIFFICULTY() ? &kTweakedBoardParams : &kClassicBoardParams;
}

void GameUI::GameTypeFix() {
    const std::string stored = prefs_.GetString("gameType");
    for (const char* older : {"easy", "medium", "hard", "custom"}) {
        if (stored == older) {
            gameType = "standard";
            gameDifficulty = "easy";
            return;
        }
    }
}

std::int32_t GameUI::DailySeed(const DateTime& date) {
    // The parts are joined without padding: 5 March 2024 gives "532024" and the seed 532024. With
    // a four-digit year there are at most eight digits, which fits 32 bits.
    const std::string digits =
        std::to_string(date.day) + std::to_string(date.month) + std::to_string(date.year);
    return static_cast<std::int32_t>(std::strtoll(digits.c_str(), nullptr, 10));
}

void GameUI::DrawSize(const BoardParams& row) {
    // Extras are inclusive: a base of 16 with an extra of 1 gives 16 or 17. The draws must stay in
    // this order, or a date's seed would give another daily size.
    board.boardHeight = row.heightBase + random_.Range(0, row.heightExtra + 1);
    board.boardWidth = row.widthBase + random_.Range(0, row.widthExtra + 1);
    board.mineCount = row.minesBase + random_.Range(0, row.minesExtra + 1);
    WriteBoardSize();
}

void GameUI::DailyBoardSize() {
    // Seeding by date makes the row and the three size draws repeat for the same day and table.
    // The later reseed masks the clock's milliseconds to 31 bits, so the seed is never negative.
    random_.InitState(DailySeed(currentDailyDate));
    DrawSize((*dailyBoardParams)[random_.Range(0, kDailyRows)]);
    // The mine layout that follows must not be fixed by the date.
    random_.InitState(static_cast<std::int32_t>(
        static_cast<std::int64_t>(clock_.RealTime() * 1000.0) & 0x7fffffff));
}

void GameUI::EventBoardSize(int level) {
    for (const auto& band : kEventBands) {
        // The last band also takes levels below 1, so every level gets a size.
        if (level >= band.firstLevel || &band == &kEventBands.back()) {
            DrawSize((*dailyBoardParams)[random_.Range(band.firstRow, band.lastRow + 1)]);
            return;
        }
    }
}

}  // namespace sapper
