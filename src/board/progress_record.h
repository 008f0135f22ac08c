// The progress record of a saved game (size, clock, first-tap state, completion) and the store
// keys of the saved games; the writer always writes the full form, the reader trusts nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sapper {

struct ProgressRecord {
    std::string gameType;  // "standard", "daily" or "event"
    int boardHeight = 0;
    int boardWidth = 0;
    int mineCount = 0;
    // No tile has been uncovered yet: the next uncovering tap moves mines out of its block.
    bool firstClickPending = true;
    std::int32_t playTime = 0;  // milliseconds, pauses excluded
    std::int32_t pauseTime = 0;
    // Daily and event only: 100 won, 0 lost, else the board's progress in whole percent.
    int completion = 0;
    int lastClickRow = 0;
    int lastClickCol = 0;
    std::string gameDifficulty;  // standard only
    // Read from the older ten-field standard form, whose type field held the difficulty.
    bool olderForm = false;

    bool operator==(const ProgressRecord&) const = default;
};

// "standard_9_9_10_0_42137_0_0_3_5_easy": eleven fields for a standard game (height before
// width, completion always 0, difficulty last), ten for daily and event games.
std::string WriteProgressRecord(const ProgressRecord& record);

// Nothing unless every field is well formed, the size is one a board can have and the play time
// is not negative. A standard record of the older ten-field form carries its difficulty in
// field 0; it reads as a standard record of that difficulty.
std::optional<ProgressRecord> ReadProgressRecord(std::string_view text);

// The completion percentage (field 7) alone, as the calendar and the event screens read it: any
// record of at least eight fields whose eighth is a whole number; nothing otherwise.
std::optional<int> ReadCompletion(std::string_view text);

class Board;

// What a daily or event save writes as its completion: 100 won, 0 lost, otherwise the share of
// tiles uncovered or marked in whole percent and at most 99. Flag mode's dots and the hint's
// highlight count as covered, as they do in the board string.
int SavedCompletion(const Board& board, int gameWonLost);

// Where one saved game lives: its progress record and its board string.
struct RecordKeys {
    std::string progress;
    std::string board;
};

RecordKeys StandardRecordKeys();
// Year, month and day without leading zeros: 7 March 2025 is "..._2025_3_7".
RecordKeys DailyRecordKeys(int year, int month, int day);
// The 1-based event level.
RecordKeys EventRecordKeys(int level);

}  // namespace sapper
