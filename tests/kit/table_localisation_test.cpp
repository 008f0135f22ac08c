// The localisation table: lookups in the current language, the switch, and what a damaged line
// or a missing text reads as.
#include "kit/table_localisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"

namespace sapper {
namespace {

constexpr std::string_view kTable =
    "key\tEN\tDE\r\n"
    "WIN_TITLE\tYou won!\tGewonnen!\r\n"
    "\n"
    "TWO_LINES\tOne\\nTwo \\\\ \\t.\tEins\\nZwei\n"
    "ONLY_ENGLISH\tStats\t\n"
    "SHORT_LINE\tNo second text\n"
    "WIN_TITLE\tAgain\tNochmal\n";

TEST(TableLocalisation, ReadsTheCurrentLanguageAndSwitchesOnlyToAColumnItHas) {
    MemoryLog log;
    TableLocalisation table(kTable, "de-AT", log);
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"EN", "DE"}));
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"WIN_TITLE", "TWO_LINES", "ONLY_ENGLISH"}));
    EXPECT_EQ(table.DeviceLanguage(), "de-AT");
    EXPECT_EQ(table.Language(), "EN");
    EXPECT_EQ(table.Text("WIN_TITLE"), "You won!");
    EXPECT_EQ(table.Text("TWO_LINES"), "One\nTwo \\ \t.");

    table.SetLanguage("DE");
    EXPECT_EQ(table.Language(), "DE");
    EXPECT_EQ(table.Text("WIN_TITLE"), "Gewonnen!");
    EXPECT_EQ(table.Text("TWO_LINES"), "Eins\nZwei");
    // An empty cell reads as the first language's text.
    EXPECT_EQ(table.Text("ONLY_ENGLISH"), "Stats");

    table.SetLanguage("XX");
    EXPECT_EQ(table.Language(), "DE");
    EXPECT_TRUE(log.Contains("No texts in language \"XX\""));
    // The line with one text too few and the repeated key are skipped, each said once.
    EXPECT_TRUE(log.Contains("line 6 skipped"));
    EXPECT_TRUE(log.Contains("line 7 skipped"));
}

TEST(TableLocalisation, AKeyWithoutATextShowsItselfAndIsLoggedOnceAnEmptyKeyReadsEmpty) {
    MemoryLog log;
    const TableLocalisation table(kTable, "en", log);
    EXPECT_EQ(table.Text("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(table.Text("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(table.Text(""), "");
    EXPECT_EQ(
        std::count(log.lines.begin(), log.lines.end(), "warning: No text for \"NO_SUCH_KEY\""), 1);
    EXPECT_FALSE(log.Contains("No text for \"\""));
}

}  // namespace
}  // namespace sapper
