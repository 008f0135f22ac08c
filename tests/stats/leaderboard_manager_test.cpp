// Leaderboards: identifiers per difficulty, sign-in at start-up unless switched off remotely,
// submission and the view.
#include "stats/leaderboard_manager.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/log.h"
#include "services/dvr.h"

namespace sapper {
namespace {

// The identifier is looked up by difficulty name. A name without a board, the empty one included,
// gives an empty identifier.
TEST(LeaderboardManagerTest, OnlyTheFourClassicDifficultiesHaveABoard) {
    EXPECT_EQ(LeaderboardManager::LeaderboardId("easy"), "brindlemark.easy");
    EXPECT_EQ(LeaderboardManager::LeaderboardId("medium"), "brindlemark.medium");
    EXPECT_EQ(LeaderboardManager::LeaderboardId("hard"), "brindlemark.hard");
    EXPECT_EQ(LeaderboardManager::LeaderboardId("expert"), "brindlemark.expert");
    for (const char* none : {"newBeginner", "beginner", "custom", "debug", ""}) {
        EXPECT_TRUE(LeaderboardManager::LeaderboardId(none).empty()) << none;
    }
}

// Members are built in the order declared, so kit and log must stay above dvr, and log above
// actions, which take them in their initializers. Each test gets a fresh set and builds its own
// manager after setting the fakes.
struct LeaderboardFixture : ::testing::Test {
    FakePublisherKit kit;
    MemoryLog log;
    DVR dvr{kit, log};
    FakeGameServices services;
    ui::ElementRegistry elements;
    Actions actions{log};
};

TEST_F(LeaderboardFixture, StartSignsInAndTheButtonOpensTheView) {
    // Starting signed out makes Start ask for a sign-in, which the count of one below confirms.
    services.signedIn = false;
    LeaderboardManager leaderboards(services, dvr, elements);
    leaderboards.RegisterActions(actions);
    leaderboards.Start();
    EXPECT_EQ(services.signInRequests, 1);
    EXPECT_TRUE(leaderboards.IsAuthenticated);
    EXPECT_TRUE(leaderboards.leaderboardButton.active());
    // The score goes to the services unchanged, already packed as minutes times 100 plus seconds:
    // 5959 is 59:59.
    leaderboards.ReportLeaderboard("brindlemark.medium", 5959);
    EXPECT_EQ(services.scores,
              (std::vector<FakeGameServices::Score>{{"brindlemark.medium", 5959}}));
    // The button's action is reached by name, which is why RegisterActions ran first.
    ASSERT_TRUE(actions.Invoke("LeaderboardManager.DisplayDefaultLeaderboard", {}));
    EXPECT_EQ(services.shown.size(), 1u);
}

TEST_F(LeaderboardFixture, SwitchedOffRemotelyHidesTheButtonWithoutSignIn) {
    // The switch is set before the manager is built, so Start already finds it off.
    kit.SetRemote("B_LEADERBOARD_PRESENT", false);
    LeaderboardManager leaderboards(services, dvr, elements);
    leaderboards.Start();
    EXPECT_FALSE(leaderboards.leaderboardButton.active());
    EXPECT_EQ(services.signInRequests, 0);
}

// The request is refused here, and both the field and the method must report the player as signed
// out.
TEST_F(LeaderboardFixture, AFailedSignInLeavesThePlayerSignedOut) {
    services.signedIn = false;
    services.signInSucceeds = false;
    LeaderboardManager leaderboards(services, dvr, elements);
    leaderboards.Start();
    EXPECT_FALSE(leaderboards.IsAuthenticated);
    EXPECT_FALSE(leaderboards.IsPlayerAuthenticated());
}

}  // namespace
}  // namespace sapper
