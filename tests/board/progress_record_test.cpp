// Progress records: both written forms, the older standard form, rejected records, the keys.
#include "board/progress_record.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

// Checks that game progress survives being written as one line of underscore-separated fields and
// read back, and that damaged lines are refused. Reading yields an optional that is empty for a
// rejected record, so tests assert it before looking inside. The first field and the number of
// fields together decide which form a line has, and writing always uses the current form. The last
// test fixes the names under which the progress line and the board state are stored.
TEST(ProgressRecordTest, StandardRecordHasElevenFieldsHeightFirst) {
    const ProgressRecord easy{.gameType = "standard",
                              .boardHeight = 9,
                              .boardWidth = 9,
                              .mineCount = 10,
                              .firstClickPending = false,
                              .playTime = 42137,
                              .completion = 57,  // never written for a standard game
                              .lastClickRow = 3,
                              .lastClickCol = 5,
                              .gameDifficulty = "easy"};
    // After the type come height, width, mines, the first-tap flag, play time, pause time,
    // completion, the last tap's row and column, and the difficulty.
    EXPECT_EQ(WriteProgressRecord(easy), "standard_9_9_10_0_42137_0_0_3_5_easy");

    auto read = ReadProgressRecord("standard_9_9_10_0_42137_0_0_3_5_easy");
    ASSERT_TRUE(read);
    ProgressRecord expected = easy;
    // The 57 is lost on writing, as the slot holds 0, so the record read back differs from the
    // original in this one field.
    expected.completion = 0;
    EXPECT_EQ(*read, expected);

    // Height before width, first tap pending, pause time kept in the record.
    auto tall = ReadProgressRecord("standard_16_30_99_1_0_1500_0_0_0_expert");
    // An assertion that stops the test, because the lines below dereference the optional.
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->boardHeight, 16);
    EXPECT_EQ(tall->boardWidth, 30);
    EXPECT_TRUE(tall->firstClickPending);
    EXPECT_EQ(tall->pauseTime, 1500);
}

// Every number differs from its neighbours, so two swapped fields would show. The last tap (9, 11)
// is on the board because rows run along the width of 10 and columns along the height of 12.
TEST(ProgressRecordTest, DailyAndEventRecordsHaveTenFieldsWithCompletion) {
    for (const char* type : {"daily", "event"}) {
        const ProgressRecord won{.gameType = type,
                                 .boardHeight = 12,
                                 .boardWidth = 10,
                                 .mineCount = 20,
                                 .firstClickPending = false,
                                 .playTime = 61000,
                                 .pauseTime = 250,
                                 .completion = 100,
                                 .lastClickRow = 9,
                                 .lastClickCol = 11};
        const std::string text = WriteProgressRecord(won);
        EXPECT_EQ(text, std::string(type) + "_12_10_20_0_61000_250_100_9_11");
        // An empty optional compares unequal to a record, so a rejected line fails here without a
        // separate check.
        EXPECT_EQ(ReadProgressRecord(text), won);
    }
}

// This form has ten fields, just as daily and event records do, so the first field has to tell
// them apart: a difficulty there means a standard game.
TEST(ProgressRecordTest, OlderTenFieldStandardRecordCarriesTheDifficultyFirst) {
    auto read = ReadProgressRecord("medium_16_16_40_0_90000_0_0_7_8");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gameType, "standard");
    EXPECT_EQ(read->gameDifficulty, "medium");
    EXPECT_EQ(read->boardHeight, 16);
    EXPECT_EQ(read->playTime, 90000);
    EXPECT_EQ(read->lastClickRow, 7);
    EXPECT_EQ(read->lastClickCol, 8);
    // Written back in the current form.
    EXPECT_EQ(WriteProgressRecord(*read), "standard_16_16_40_0_90000_0_0_7_8_medium");
}

TEST(ProgressRecordTest, RejectsMalformedRecords) {
    // Most entries break one rule and keep the rest intact; "3__easy", for example, still has
    // eleven fields but an empty column. The mine limit is the tile count less nine: 81 - 9 = 72
    // passes on a 9 by 9 board and 73 does not. For the 3 by 3 event board that leaves 0, so one
    // mine is already too many.
    const char* rejected[] = {
        "",
        "standard",
        "standard_9_9_10_0_42137_0_0_3_easy",      // a field missing
        "standard_9_9_10_0_42137_0_0_3_5_easy_1",  // one too many
        "daily_9_9_10_0_42137_0_0_3",
        "standard_9_x_10_0_42137_0_0_3_5_easy",
        "standard_9_9_10_0_42137_0_0_3__easy",
        "standard_9_9_1.5_0_42137_0_0_3_5_easy",
        "standard_9_9_10_0_ 42137_0_0_3_5_easy",
        "standard_9_9_10_0_+42137_0_0_3_5_easy",
        "standard_9_9_10_0_4294967296_0_0_3_5_easy",  // beyond 32 bits
        "standard_9_9_10_0_42137_0_0_3_5_",
        "standard_9_9_10_0_42137_0_0_3_5_standard",
        "standard_9_9_10_0_42137_0_0_3_5_Easy",
        "daily_9_9_10_0_42137_0_0_3_5_easy",  // only standard records name a difficulty
        "standard_9_9_10_0_42137_0_0_3_5",    // a ten-field record must name its difficulty
        "bogus_9_9_10_0_42137_0_0_3_5",
        "standard_0_9_10_0_0_0_0_0_0_easy",  // sizes the pool cannot hold
        "standard_9_35_10_0_0_0_0_0_0_easy",
        "standard_-9_9_10_0_0_0_0_0_0_easy",
        "standard_9_9_-1_0_0_0_0_0_0_easy",  // mines beyond what the board holds
        "standard_9_9_73_0_0_0_0_0_0_easy",
        "event_3_3_1_0_0_0_0_0_0",
        "standard_9_9_10_0_-2147483648_0_0_3_5_easy",  // a clock that ran backwards
        "daily_9_9_10_0_-1_0_0_3_5",
    };
    // The quotes make the empty string visible in a failure message.
    for (const char* text : rejected) EXPECT_FALSE(ReadProgressRecord(text)) << '"' << text << '"';

    // The limits themselves are boards.
    EXPECT_TRUE(ReadProgressRecord("standard_9_9_72_0_0_0_0_0_0_easy"));
    // 34 is the longest side accepted, with 35 refused above, and a board without mines is valid.
    EXPECT_TRUE(ReadProgressRecord("event_34_34_0_0_0_0_0_0_0"));
    EXPECT_TRUE(ReadProgressRecord("standard_5_5_4_0_0_0_0_0_0_beginner"));  // diagnostics preset
}

// Month and day go in unpadded, so March 7 gives "_3_7"; a padded key would name a different entry
// and the saved game would not be found.
TEST(ProgressRecordTest, KeysNameTheDateWithoutLeadingZerosAndTheLevel) {
    EXPECT_EQ(StandardRecordKeys().progress, "StandardProgressParams");
    EXPECT_EQ(StandardRecordKeys().board, "BoardStateStandard");
    EXPECT_EQ(DailyRecordKeys(2025, 3, 7).progress, "DailyProgressParams_2025_3_7");
    EXPECT_EQ(DailyRecordKeys(2025, 12, 25).board, "BoardStateDaily_2025_12_25");
    EXPECT_EQ(EventRecordKeys(4).progress, "EventProgressParams_4");
    EXPECT_EQ(EventRecordKeys(12).board, "BoardStateEvent_12");
}

}  // namespace
}  // namespace sapper
