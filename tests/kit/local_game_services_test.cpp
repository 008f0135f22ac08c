// Local leaderboards: scores only while signed in, the ten best of each board kept in the store
// with their days across runs, older and unreadable stored values, and the game's view.
#include "kit/local_game_services.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {
namespace {

using Entry = GameServices::Entry;

// Submits scores to boards named by id and reads them back lowest first, each with the day the
// clock showed. The store, log and clock belong to the fixture and not to the service, so a second
// service built over the same store acts as the next run of the game. Moving the clock between
// submissions changes the day of later scores only.
class LocalGameServicesTest : public ::testing::Test {
  protected:
    LocalGameServicesTest() { clock.Set({.year = 2026, .month = 12, .day = 24, .hour = 9}); }

    MemoryPreferences prefs;
    MemoryLog log;
    FakeClock clock;
};

TEST_F(LocalGameServicesTest, KeepsTheTenLowestScoresOfEachBoardWithTheirDays) {
    {
        LocalGameServices services(prefs, log, clock);
        services.SubmitScore("brindlemark.easy", 307);
        // The refused score is not held back for later either: after signing in, the list has a
        // single 307 for the 24th.
        EXPECT_FALSE(services.BestScore("brindlemark.easy"));  // not signed in yet
        services.SignIn();
        ASSERT_TRUE(services.IsSignedIn());
        services.SubmitScore("brindlemark.easy", 307);
        clock.Set({.year = 2026, .month = 12, .day = 25});
        services.SubmitScore("brindlemark.easy", 512);
        services.SubmitScore("brindlemark.easy", 307);  // a tie ranks below the earlier one
        services.SubmitScore("brindlemark.hard", 5959);
        services.SubmitScore("brindlemark.easy", 45);
        EXPECT_EQ(services.TopScores("brindlemark.easy"),
                  (std::vector<Entry>{{45, "2026-12-25"},
                                      {307, "2026-12-24"},
                                      {307, "2026-12-25"},
                                      {512, "2026-12-25"}}));
        // With 45, two 307s and 512 already there, the scores 100 to 119 leave 45 and 100 to 108
        // as the ten best, so 108 is last and the older, higher scores drop out.
        for (int score = 100; score < 120; ++score) services.SubmitScore("brindlemark.easy", score);
    }
    LocalGameServices nextRun(prefs, log, clock);
    // Reading needs no sign-in; only the submission further down does.
    const auto easy = nextRun.TopScores("brindlemark.easy");
    ASSERT_EQ(easy.size(), 10u);
    EXPECT_EQ(easy.front().score, 45);
    EXPECT_EQ(easy.back().score, 108);
    nextRun.SignIn();
    nextRun.SubmitScore("brindlemark.easy", 999);  // not among the ten
    EXPECT_EQ(nextRun.TopScores("brindlemark.easy"), easy);
    // The twenty easy scores pushed nothing off this board, as the limit of ten counts for each
    // board alone.
    EXPECT_EQ(nextRun.BestScore("brindlemark.hard"), 5959);
    EXPECT_FALSE(nextRun.BestScore("brindlemark.medium"));
}

TEST_F(LocalGameServicesTest, OlderAndUnreadableStoredScores) {
    struct Case {
        const char* stored;
        std::vector<Entry> read;
    };
    // Entries are parted by semicolons, each a score with an optional day after the @. A bad entry
    // is dropped without its neighbours: in the third text month 13, the empty entry and -5 go,
    // and 40 stays. The fourth is stored out of order and is read back sorted.
    const Case cases[] = {
        {"307", {{307, ""}}},  // one bare best score, as kept before days were
        {"12x", {}},
        {"9@2026-13-01;40@2026-12-01;;-5", {{40, "2026-12-01"}}},
        {"600@2026-12-01;200", {{200, ""}, {600, "2026-12-01"}}},
    };
    for (const Case& c : cases) {
        prefs.SetString("LocalLeaderboard_brindlemark.expert", c.stored);
        LocalGameServices services(prefs, log, clock);
        EXPECT_EQ(services.TopScores("brindlemark.expert"), c.read) << c.stored;
        services.SignIn();
        // 9000 is above the stored scores and no case fills the ten places, so it must come last,
        // even where the old text was unreadable.
        services.SubmitScore("brindlemark.expert", 9000);
        EXPECT_EQ(services.TopScores("brindlemark.expert").back(), (Entry{9000, "2026-12-24"}))
            << c.stored;
    }
}

TEST_F(LocalGameServicesTest, ShowingHandsTheLeaderboardToTheGamesView) {
    LocalGameServices services(prefs, log, clock);
    services.ShowLeaderboard("");  // no view yet: only logged
    std::vector<std::string> shown;
    services.SetView([&](std::string_view id) { shown.emplace_back(id); });
    services.ShowLeaderboard("brindlemark.hard");
    // The call made before the view was set is not replayed to it.
    EXPECT_EQ(shown, std::vector<std::string>{"brindlemark.hard"});
}

}  // namespace
}  // namespace sapper
