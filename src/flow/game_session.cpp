// The running game's size, clock, counters and saved records.
#include "flow/game_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "board/board.h"
#include "board/board_record.h"
#include "board/difficulties.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "services/dvr.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

// Has to match the number of rows in both parameter tables: a lower figure would leave the last
// rows undrawn, a higher one would read past the end.
constexpr int kDailyRows = 14;

// Event levels are 1-based; each band draws uniformly from its rows.
struct Band {
    // Both rows are inclusive and index the table dailyBoardParams points to.
    int firstLevel, firstRow, lastRow;
};
// Highest band first, because EventBoardSize takes the first one whose firstLevel is reached:
// level 25 passes over 40 and 30 and stops at 20, giving rows 6 to 8. In ascending order the band
// for level 1 would catch every level.
constexpr std::array<Band, 5> kEventBands{{
    {40, 12, 13},
    {30, 9, 11},
    {20, 6, 8},
    {10, 3, 5},
    {1, 0, 2},
}};

// The counters are read from the store, which may already hold a figure at the limit.
std::int32_t AddCapped(std::int32_t total, std::int32_t more) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{total} + more, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Each row holds three pairs, a base and the largest extra, for the two sides and then the mines:
// {16, 1, 22, 1, 45, 4} means sides of 16 to 17 and 22 to 23 with 45 to 49 mines. The date picks
// the daily row by its index, so moving or changing a row changes the boards of dates already
// played.
const GameSession::BoardParamsTable GameSession::kTweakedBoardParams{{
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

// Has as many rows as the tweaked table, since the daily draw and the event bands index either
// one. The same date can give another size when the tables are switched.
const GameSession::BoardParamsTable GameSession::kClassicBoardParams{{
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

GameSession::GameSession(const GameSessionRefs& refs)
    : savedGames(refs.prefs, refs.log),
      dailyProgress(refs.prefs, refs.log),
      screen_(refs.screen),
      board_(refs.board),
      gameManager_(refs.gameManager),
      prefs_(refs.prefs),
      clock_(refs.clock),
      log_(refs.log),
      random_(refs.random),
      dvr_(refs.dvr),
      stats_(refs.stats) {
    if (!prefs_.HasKey("GamesPlayed")) prefs_.SetInt("GamesPlayed", 0);
    gamesPlayed = prefs_.GetInt("GamesPlayed");
    totalPlayTime = prefs_.GetInt("TotalPlayTime");
    // Needed before any daily or event size is drawn, because both read the table through the
    // pointer set here.
    DailyEventParams();
    GameTypeFix();
}

// Copies the board's size to the store. Each method here that changes the size ends with this call
// or makes it right after, so the two agree.
void GameSession::WriteBoardSize() {
    prefs_.SetInt("boardHeight", board_.boardHeight);
    prefs_.SetInt("boardWidth", board_.boardWidth);
    prefs_.SetInt("mineCount", board_.mineCount);
}

void GameSession::SetDifficulty(std::string_view difficulty) {
    screen_.gameDifficulty = difficulty;
    prefs_.SetString("gameDifficulty", screen_.gameDifficulty);
}

void GameSession::SetType(std::string_view type) {
    screen_.gameType = type;
    prefs_.SetString("gameType", screen_.gameType);
}

// An unknown name changes nothing. Neither does "custom", whose size comes from the player through
// ApplyCustom.
void GameSession::ApplyPreset(std::string_view difficulty) {
    const Difficulty* preset = FindDifficulty(difficulty);
    if (!preset || preset->name == "custom") return;
    board_.boardWidth = preset->width;
    board_.boardHeight = preset->height;
    board_.mineCount = preset->mines;
    WriteBoardSize();
    SetDifficulty(preset->name);
    // A negative page marks a preset without statistics of its own, and the page chosen before
    // stays.
    if (preset->statsPage >= 0) stats_.SetStats(preset->statsPage);
}

bool GameSession::ApplyOfferedPreset(std::string_view difficulty) {
    // The dialog's presets; the tutorial's board is not one a player picks.
    const Difficulty* preset = FindDifficulty(difficulty);
    // A refusal leaves the board, the store and the statistics page as they were.
    if (!preset || !preset->offered || preset->name == "custom") return false;
    ApplyPreset(difficulty);
    return true;
}

// Takes the figures as they come, so the caller must keep them within the board's limits. The
// statistics page is not touched.
void GameSession::ApplyCustom(int width, int height, int mines) {
    board_.boardHeight = height;
    board_.boardWidth = width;
    board_.mineCount = mines;
    WriteBoardSize();
    SetDifficulty("custom");
}

// Points at a static table and owns nothing, so it can be called again when the remote setting
// changes.
void GameSession::DailyEventParams() {
    dailyBoardParams =
        dvr_.DAILY_EVENTS_TWEAKED_DIFFICULTY() ? &kTweakedBoardParams : &kClassicBoardParams;
}

// A stored type that is really a difficulty name becomes a standard game on easy, even if the name
// was "hard". Only the screen's values change; the store keeps the old text until a type is next
// written.
void GameSession::GameTypeFix() {
    const std::string stored = prefs_.GetString("gameType");
    for (const char* older : {"easy", "medium", "hard", "custom"}) {
        if (stored == older) {
            screen_.gameType = "standard";
            screen_.gameDifficulty = "easy";
            return;
        }
    }
}

// Joins day, month and year without padding: 5 March 2024 gives 532024. The largest results, such
// as 31122024, still fit in 32 bits. 1 November and 11 January 2024 both give 1112024 and so share
// a size. Changing the format would change the daily boards.
std::int32_t GameSession::DailySeed(const DateTime& date) {
    const std::string digits =
        std::to_string(date.day) + std::to_string(date.month) + std::to_string(date.year);
    return static_cast<std::int32_t>(std::strtoll(digits.c_str(), nullptr, 10));
}

// The upper bound of Range is excluded, hence the + 1: an extra of 1 draws 0 or 1. The order of
// height, width and mines matters, since with a seed fixed by the date another order would give
// other daily boards.
void GameSession::DrawSize(const BoardParams& row) {
    board_.boardHeight = row.heightBase + random_.Range(0, row.heightExtra + 1);
    board_.boardWidth = row.widthBase + random_.Range(0, row.widthExtra + 1);
    board_.mineCount = row.minesBase + random_.Range(0, row.minesExtra + 1);
    WriteBoardSize();
}

void GameSession::DailyBoardSize() {
    // Seeding by date makes the row and the size the same each time that day is opened with the
    // same table.
    random_.InitState(DailySeed(currentDailyDate));
    DrawSize((*dailyBoardParams)[random_.Range(0, kDailyRows)]);
    // The mine layout that follows must not be fixed by the date.
    random_.InitState(static_cast<std::int32_t>(
        static_cast<std::int64_t>(clock_.RealTime() * 1000.0) & 0x7fffffff));
}

// Draws without seeding, so the same level may get another size on its next start.
void GameSession::EventBoardSize(int level) {
    for (const auto& band : kEventBands) {
        // The last band also takes levels below 1, so a size is drawn for whatever level is
        // passed.
        if (level >= band.firstLevel || &band == &kEventBands.back()) {
            DrawSize((*dailyBoardParams)[random_.Range(band.firstRow, band.lastRow + 1)]);
            return;
        }
    }
}

void GameSession::updateStartTime() {
    timeStart = clock_.RealTime();
}

// Works in whole milliseconds: started at 10.0, read at 75.5 with 5000 paused, it gives 65500 -
// 5000 = 60500. The clamp comes before the cast, because a double outside the 32-bit range must
// not be converted.
void GameSession::UpdateTime() {
    timeNow = clock_.RealTime();
    const double elapsedMs = std::trunc((timeNow - timeStart) * 1000.0);
    const double limit = std::numeric_limits<std::int32_t>::max();
    screen_.playTime =
        static_cast<std::int32_t>(std::clamp(elapsedMs, 0.0, limit)) - screen_.pauseTime;
}

// Call it with pauseTime at 0, or the pauses are taken off twice. At clock 100 with 30000 played,
// the start becomes 70, and a second later UpdateTime gives 31000.
void GameSession::ResumeClockFromPlayTime() {
    // On the monotonic clock, so the saved time goes on from where it stopped.
    timeStart = clock_.RealTime() - screen_.playTime / 1000.0;
}

std::string GameSession::GetStringFromCurrentBoard() const {
    return sapper::GetStringFromCurrentBoard(board_);
}

// Uses the play time as last computed, so call UpdateTime first when the record has to be exact to
// the moment.
ProgressRecord GameSession::CurrentRecord(int completion) const {
    return {.gameType = screen_.gameType,
            .boardHeight = board_.boardHeight,
            .boardWidth = board_.boardWidth,
            .mineCount = board_.mineCount,
            .firstClickPending = gameManager_.IsFirstClick,
            .playTime = screen_.playTime,
            .pauseTime = screen_.pauseTime,
            .completion = completion,
            .lastClickRow = gameManager_.LastClickRow,
            .lastClickCol = gameManager_.LastClickCol,
            .gameDifficulty = screen_.gameDifficulty};
}

void GameSession::SaveStandardProgress() {
    const RecordKeys keys = StandardRecordKeys();
    // A finished game leaves nothing to continue, so its record is removed instead of rewritten.
    if (gameManager_.IsGameOver) {
        if (prefs_.HasKey(keys.progress)) savedGames.Delete(keys);
        return;
    }
    // Standard games keep no completion figure, hence the 0. The parameters and the board text
    // describe one moment and are written together.
    prefs_.SetString(keys.progress, WriteProgressRecord(CurrentRecord(0)));
    prefs_.SetString(keys.board, GetStringFromCurrentBoard());
}

void GameSession::SaveDailyProgress() {
    SaveCompletionProgress(
        DailyRecordKeys(currentDailyDate.year, currentDailyDate.month, currentDailyDate.day));
}

void GameSession::SaveEventProgress() {
    SaveCompletionProgress(EventRecordKeys(currentEventLevel));
}

void GameSession::SaveCompletionProgress(const RecordKeys& keys) {
    // Must be worked out before gameWonLost is cleared at the end.
    const int completion = SavedCompletion(board_, gameWonLost);
    prefs_.SetString(keys.progress, WriteProgressRecord(CurrentRecord(completion)));
    if (gameWonLost == 2) {
        savedGames.Delete(keys);
    } else {
        prefs_.SetString(keys.board, GetStringFromCurrentBoard());
    }
    // The result is used up by this save, so that the next one does not carry it over to another
    // game.
    gameWonLost = 0;
}

// Leaves the difficulty to its caller and does not rebuild the cells; it brings back the size, the
// last click and the times.
void GameSession::RestoreRecord(const ProgressRecord& record) {
    screen_.gameType = record.gameType;
    board_.boardHeight = record.boardHeight;
    board_.boardWidth = record.boardWidth;
    board_.mineCount = record.mineCount;
    gameManager_.LastClickRow = record.lastClickRow;
    gameManager_.LastClickCol = record.lastClickCol;
    screen_.playTime = record.playTime;
    // The saved play time already has the pauses taken off, so counting them again would shorten
    // it.
    screen_.pauseTime = 0;
    screen_.lastMoveTime = screen_.playTime;
    gameManager_.IsFirstClick = record.firstClickPending;
    // Needs the play time restored above. With the first click still to come, the start time is
    // left alone.
    if (!record.firstClickPending) ResumeClockFromPlayTime();
    prefs_.SetString("gameType", screen_.gameType);
    WriteBoardSize();
}

bool GameSession::RestoreStandardRecord() {
    if (!prefs_.HasKey("StandardProgressParams")) return false;
    const std::string text = prefs_.GetString("StandardProgressParams");
    const auto record = ReadProgressRecord(text);
    // Checked before anything is assigned, so a damaged record or one of another type leaves the
    // current state untouched.
    if (!record || record->gameType != "standard") {
        log_.Warn("saved standard game: unreadable record \"" + text + "\"; starting afresh");
        return false;
    }
    screen_.gameDifficulty = record->gameDifficulty;
    RestoreRecord(*record);
    prefs_.SetString("gameDifficulty", screen_.gameDifficulty);
    // Comes last, once the mine count and the rest of the record are in place.
    screen_.CheckTooManyFlagsOnRestartContinue();
    return true;
}

// Leaves the current date out of the check, so the answer is meant for a day that has just been
// won.
bool GameSession::CheckDailyMonthComplete() const {
    // Today's record is written only when the game is left.
    return dailyProgress.MonthCompleteBesides(currentDailyDate);
}

void GameSession::UpdateGamesPlayed() {
    gamesPlayed = AddCapped(gamesPlayed, 1);
    prefs_.SetInt("GamesPlayed", gamesPlayed);
}

// Adds whole seconds and drops the rest: 59999 milliseconds count as 59. Each call adds the full
// play time, so call it once per game.
void GameSession::UpdateTotalPlayTime() {
    totalPlayTime = AddCapped(totalPlayTime, screen_.playTime / 1000);
    prefs_.SetInt("TotalPlayTime", totalPlayTime);
}

// Has no copy in memory, unlike the other counters: the stored figure is read, raised and written
// back each time.
void GameSession::CountEventFail() {
    prefs_.SetInt("EventFails", AddCapped(prefs_.GetInt("EventFails"), 1));
}

// Only reads. The times are those of the last UpdateTime, not of the moment of the report.
void GameSession::ReportState(StateFields& out) const {
    AddState(out, "gameType", screen_.gameType);
    AddState(out, "gameDifficulty", screen_.gameDifficulty);
    AddState(out, "boardWidth", board_.boardWidth);
    AddState(out, "boardHeight", board_.boardHeight);
    AddState(out, "mineCount", board_.mineCount);
    AddState(out, "IsFlagMode", gameManager_.IsFlagMode);
    AddState(out, "IsPause", gameManager_.IsPause);
    AddState(out, "IsGameOver", gameManager_.IsGameOver);
    AddState(out, "IsFirstClick", gameManager_.IsFirstClick);
    AddState(out, "gameWonLost", gameWonLost);
    AddState(out, "playTime", screen_.playTime);
    AddState(out, "pauseTime", screen_.pauseTime);
    AddState(out, "displayCount", screen_.displayCount);
}

}  // namespace sapper
