// The game being played: its size drawn or chosen, its clock, its result, the counters it adds to,
// and the saving of it under its type's keys. Type, difficulty and play time are the game
// screen's values, which the board shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/progress_record.h"
#include "calendar/daily_progress.h"
#include "flow/saved_games.h"
#include "platform/clock.h"
#include "platform/state_report.h"

namespace sapper {

class Board;
class DVR;
class GameManager;
class GameScreen;
class Log;
class PreferencesStore;
class Random;
class StatsManager;

struct GameSessionRefs {
    GameScreen& screen;
    Board& board;
    GameManager& gameManager;
    PreferencesStore& prefs;
    const Clock& clock;
    const Log& log;
    Random& random;
    const DVR& dvr;
    StatsManager& stats;
};

class GameSession : public StateReport {
  public:
    // One row of a daily or event board-size table: each size is base plus 0 to extra.
    struct BoardParams {
        int heightBase, heightExtra, widthBase, widthExtra, minesBase, minesExtra;
    };
    using BoardParamsTable = std::array<BoardParams, 14>;
    static const BoardParamsTable kTweakedBoardParams;
    static const BoardParamsTable kClassicBoardParams;

    // Reads the counters and the older type form, and picks the size table.
    explicit GameSession(const GameSessionRefs& refs);

    // Sizes.
    // A preset's size and difficulty, and its statistics page; nothing for "custom" or no preset.
    void ApplyPreset(std::string_view difficulty);
    // A preset the new-game dialog offers; false for any other name.
    bool ApplyOfferedPreset(std::string_view difficulty);
    void ApplyCustom(int width, int height, int mines);
    void DailyEventParams();
    void GameTypeFix();
    // The date-seeded daily size for currentDailyDate, then a reseed from the tick count.
    void DailyBoardSize();
    // The size of an event level (1-based) from its band, drawn from the running generator.
    void EventBoardSize(int level);
    // A size from one row of a table, each side base plus 0 to extra; the size keys written.
    void DrawSize(const BoardParams& row);
    // The digits of day, month and year read as one integer: 5 March 2023 gives 532023.
    static std::int32_t DailySeed(const DateTime& date);
    // The type stored as the running game's.
    void SetType(std::string_view type);

    // Clock: the first uncovering tap, and play time from then on, pauses excluded.
    void updateStartTime();
    void UpdateTime();
    // The saved play time goes on from now.
    void ResumeClockFromPlayTime();

    // Saving and restoring.
    void SaveStandardProgress();
    void SaveDailyProgress();
    void SaveEventProgress();
    std::string GetStringFromCurrentBoard() const;
    // The steps every continued game shares: type, size, clock and first-tap state.
    void RestoreRecord(const ProgressRecord& record);
    // The saved standard game's difficulty and record; false without a readable one.
    bool RestoreStandardRecord();
    // Every other day of currentDailyDate's month is won; today is not looked at.
    bool CheckDailyMonthComplete() const;

    // Counters.
    void UpdateGamesPlayed();
    void UpdateTotalPlayTime();
    void CountEventFail();

    // Type, difficulty, size, the shared flags, the result, clock and counter.
    void ReportState(StateFields& out) const override;

    int gameWonLost = 0;  // 0 playing, 1 won, 2 lost
    bool viewedBoard = false;
    bool NewBestTime = false;
    std::int32_t gamesPlayed = 0;
    std::int32_t totalPlayTime = 0;  // seconds
    DateTime currentDailyDate;
    int currentEventLevel = 1;  // 1-based
    // The localisation key of the running event's name, also its name in analytics; set by the
    // events page.
    std::string EventString;
    const BoardParamsTable* dailyBoardParams = &kTweakedBoardParams;

    // Clock: monotonic Clock::RealTime() seconds, so a device clock set back or forward never
    // moves the game clock.
    double timeStart = 0.0;
    double timeNow = 0.0;

    SavedGames savedGames;
    // The days' completion, as the calendar reads it.
    DailyProgress dailyProgress;

  private:
    ProgressRecord CurrentRecord(int completion) const;
    // The daily or event save: the record with its completion, the board unless lost.
    void SaveCompletionProgress(const RecordKeys& keys);
    void WriteBoardSize();
    void SetDifficulty(std::string_view difficulty);

    GameScreen& screen_;
    Board& board_;
    GameManager& gameManager_;
    PreferencesStore& prefs_;
    const Clock& clock_;
    const Log& log_;
    Random& random_;
    const DVR& dvr_;
    StatsManager& stats_;
};

}  // namespace sapper
