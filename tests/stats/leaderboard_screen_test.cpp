// The game's leaderboard view: opened through the services, one tab per difficulty with its
// ranked times and days, and the empty tab.
#include "stats/leaderboard_screen.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "platform/actions.h"

namespace sapper {
namespace {

// The scores are packed as minutes times 100 plus seconds, so 307 is 3 min 7 s and shows as
// "03:07". The medium and expert boards get no scores.
TEST(LeaderboardScreenTest, OpensThroughTheServicesOnTheAskedTabWithRankTimeAndDay) {
    FakeGameServices services;
    services.tops["brindlemark.easy"] = {{45, "2026-12-25"}, {307, ""}};
    services.tops["brindlemark.hard"] = {{5959, "2026-12-01"}};
    ui::ElementRegistry registry;
    MemoryLog log;
    Actions actions(log);
    {
        LeaderboardScreen screen(services, registry, actions);
        // An empty identifier opens the first tab. The selected tab has full alpha and the others
        // half.
        services.ShowLeaderboard("");
        ASSERT_TRUE(screen.panel.active());
        EXPECT_EQ(screen.tabs[0]->alpha(), 1.0f);
        EXPECT_EQ(screen.tabs[0]->text(), "COMMON_EASY");
        EXPECT_EQ(screen.rows[0]->rank.text(), "1");
        EXPECT_EQ(screen.rows[0]->time.text(), "00:45");
        EXPECT_EQ(screen.rows[0]->date.text(), "2026-12-25");
        EXPECT_EQ(screen.rows[1]->time.text(), "03:07");
        EXPECT_EQ(screen.rows[1]->date.text(), "");
        // Easy has two scores, so the third row is hidden.
        EXPECT_FALSE(screen.rows[2]->row.active());
        EXPECT_FALSE(screen.empty.active());

        // The argument is the tab's index from zero, as text: "2" is the hard board.
        actions.Invoke("LeaderboardScreen.Tab", {"2"});
        EXPECT_EQ(screen.tabs[0]->alpha(), 0.5f);
        EXPECT_EQ(screen.tabs[2]->alpha(), 1.0f);
        EXPECT_EQ(screen.rows[0]->time.text(), "59:59");
        EXPECT_FALSE(screen.rows[1]->row.active());

        actions.Invoke("LeaderboardScreen.Tab", {"4"});  // no such tab: stays
        EXPECT_EQ(screen.tabs[2]->alpha(), 1.0f);
        actions.Invoke("LeaderboardScreen.Tab", {"1"});
        EXPECT_TRUE(screen.empty.active());
        EXPECT_FALSE(screen.rows[0]->row.active());

        actions.Invoke("LeaderboardScreen.Close");
        EXPECT_FALSE(screen.panel.active());
        // A board's identifier selects its tab, here the last of the four.
        services.ShowLeaderboard("brindlemark.expert");
        EXPECT_EQ(screen.tabs[3]->alpha(), 1.0f);
    }
    services.ShowLeaderboard("");  // the view went with the screen
    // The call made after the screen had gone is still counted.
    EXPECT_EQ(services.shown.size(), 3u);
}

}  // namespace
}  // namespace sapper
