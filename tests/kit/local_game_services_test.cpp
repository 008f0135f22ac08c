// Local leaderboards: scores only while signed in, the best (lowest) kept in the store across runs,
// an unreadable stored score replaced.
#include "kit/local_game_services.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {
namespace {

TEST(LocalGameServicesTest, KeepsTheLowestScoreOfEachBoardInTheStore) {
    MemoryPreferences prefs;
    MemoryLog log;
    {
        LocalGameServices services(prefs, log);
        services.SubmitScore("brindlemark.easy", 307);
        EXPECT_FALSE(services.BestScore("brindlemark.easy"));  // not signed in yet
        services.SignIn();
        ASSERT_TRUE(services.IsSignedIn());
        services.SubmitScore("brindlemark.easy", 307);
        services.SubmitScore("brindlemark.easy", 512);
        services.SubmitScore("brindlemark.hard", 5959);
        EXPECT_EQ(services.BestScore("brindlemark.easy"), 307);
        services.SubmitScore("brindlemark.easy", 45);
        EXPECT_EQ(services.BestScore("brindlemark.easy"), 45);
    }
    LocalGameServices nextRun(prefs, log);
    EXPECT_EQ(nextRun.BestScore("brindlemark.easy"), 45);
    EXPECT_EQ(nextRun.BestScore("brindlemark.hard"), 5959);
    EXPECT_FALSE(nextRun.BestScore("brindlemark.medium"));
}

TEST(LocalGameServicesTest, UnreadableStoredScoreIsReplaced) {
    MemoryPreferences prefs;
    MemoryLog log;
    prefs.SetString("LocalLeaderboard_brindlemark.expert", "12x");
    LocalGameServices services(prefs, log);
    services.SignIn();
    EXPECT_FALSE(services.BestScore("brindlemark.expert"));
    services.SubmitScore("brindlemark.expert", 9000);
    EXPECT_EQ(services.BestScore("brindlemark.expert"), 9000);
}

}  // namespace
}  // namespace sapper
