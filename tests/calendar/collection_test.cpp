// The trophy collection and the awards page: rows of months newest first with a row per year
// start, coloured trophies for won months only, the won month's fade, burst and scroll, and the
// medal counts.
#include <gtest/gtest.h>

#include "calendar/award_manager.h"
#include "calendar/calendar_fixture.h"
#include "calendar/collection_manager.h"

namespace sapper::testing {
namespace {

class Collection : public CalendarTest {
  protected:
    void StartOn(const DateTime& now) {
        CalendarTest::StartOn(now);
        collection = scene->Instance<CollectionManager>();
        awards = scene->Instance<AwardManager>();
    }
    const MonthManager& Tile(int index) const {
        return *collection->Rows()[static_cast<std::size_t>(index / 3)]->tiles[index % 3];
    }
    const Row& RowAt(int index) const {
        return *collection->Rows()[static_cast<std::size_t>(index)];
    }

    CollectionManager* collection = nullptr;
    AwardManager* awards = nullptr;
};

TEST_F(Collection, EveryYearStartsANewRowNewestMonthFirst) {
    StartOn({2026, 1, 15, 12});
    awards->Show(true);
    // January and two blanks; December 2025 starts the second row, under the label "2025".
    EXPECT_EQ(Tile(0).monthText.text(), "COMMON_JAN");
    EXPECT_TRUE(Tile(1).tile.active());
    EXPECT_FALSE(Tile(1).Available());
    EXPECT_FALSE(Tile(2).Available());
    EXPECT_EQ(RowAt(0).YearDivider.text(), "2025");
    EXPECT_TRUE(RowAt(0).YearDivider.active());
    EXPECT_EQ(Tile(3).monthText.text(), "COMMON_DEC");
    EXPECT_EQ(Tile(14).monthText.text(), "COMMON_JAN");  // January 2025 ends row 5
    EXPECT_EQ(RowAt(4).YearDivider.text(), "2024");
    // One row for 2026, four for each year back to 2019, and no label under 2019.
    EXPECT_EQ(collection->RowsShown(), 1 + 4 * 7);
    EXPECT_FALSE(RowAt(28).YearDivider.active());
    EXPECT_EQ(Tile(28 * 3 + 2).monthText.text(), "COMMON_JAN");

    // A clock set back shows fewer months, and nothing stays over from the longer layout.
    fake.clock.Set({2019, 2, 3});
    awards->Show(true);
    EXPECT_EQ(collection->RowsShown(), 1);
    EXPECT_FALSE(Tile(3).tile.active());
}

TEST_F(Collection, ColoursOnlyTheMonthsWonEveryDay) {
    WinMonth(2026, 11);
    WinMonth(2026, 10);
    Record(2026, 10, 31, 0);  // one day started but never won
    for (int day = 1; day <= 24; ++day) Record(2026, 12, day, 100);
    StartOn({2026, 12, 24, 12});
    awards->Show(true);
    EXPECT_TRUE(Tile(0).trophy.active());  // December: grey until its last day is won
    EXPECT_FALSE(Tile(0).trophyGold.active());
    EXPECT_TRUE(Tile(1).trophyGold.active());
    EXPECT_EQ(Tile(1).trophyGold.sprite(), "trophy");
    EXPECT_FALSE(Tile(1).trophy.active());
    EXPECT_EQ(Tile(2).trophy.sprite(), "trophyGrey");
    EXPECT_FALSE(Tile(2).trophyGold.active());
}

TEST_F(Collection, AWonMonthFadesInBurstsAndIsScrolledTo) {
    WinMonth(2024, 5);
    StartOn({2026, 12, 24, 12});
    collection->ShowTrophy(true, 2024, 5);
    // May 2024 is the row after December 2026's four rows and 2025's four, then 2024's third.
    const int index = 4 * 3 + 4 * 3 + 2 * 3 + 1;
    const MonthManager& may = Tile(index);
    ASSERT_EQ(may.monthText.text(), "COMMON_MAY");
    EXPECT_FLOAT_EQ(collection->scroll.fill(),
                    1.0f - static_cast<float>(index / 3) / (collection->RowsShown() - 1));
    EXPECT_FLOAT_EQ(may.trophyGold.alpha(), 0.0f);
    EXPECT_TRUE(may.trophy.active());

    fake.audio.played.TakeSinceLast();
    Run(0.5);
    EXPECT_NEAR(may.trophyGold.alpha(), 0.5f, 0.02f);
    EXPECT_EQ(collection->particles.Live(), 0);
    // Laid out again: opaque at once and back at the top, but the burst and sound still follow.
    awards->SetCollectionOn(true);
    EXPECT_FLOAT_EQ(may.trophyGold.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(collection->scroll.fill(), 1.0f);
    Run(0.3);
    EXPECT_EQ(collection->particles.Live(), MonthManager::kParticles);
    EXPECT_EQ(fake.audio.played.Count("TrophySFX"), 1);
    // A trophy particle fades by a hundredth a frame.
    Run(1.7);
    EXPECT_EQ(collection->particles.Live(), 0);
    EXPECT_EQ(collection->effects.Showing(), 0);
}

TEST_F(Collection, TabsSwitchBetweenTrophiesAndMedalCounts) {
    fake.prefs.SetInt("EventSilverMedals", 2);
    StartOn({2026, 12, 24, 12});
    Invoke("AwardManager.Show", "1");
    EXPECT_TRUE(awards->collectionTabOn.active());
    EXPECT_TRUE(collection->panel.active());
    Invoke("AwardManager.EventAwards");
    const auto& medals = player.Element("awards/medals");
    EXPECT_TRUE(medals.active());
    EXPECT_FALSE(awards->dailyAwardsTab.active());
    EXPECT_EQ(player.Element("awards/medals/bronze").text(), "0");
    EXPECT_EQ(player.Element("awards/medals/silver").text(), "2");
    EXPECT_EQ(player.Element("awards/medals/gold").text(), "0");
    Invoke("AwardManager.DailyAwards");
    EXPECT_FALSE(medals.active());
    EXPECT_TRUE(awards->dailyAwardsTab.active());
    EXPECT_TRUE(collection->panel.active());
}

}  // namespace
}  // namespace sapper::testing
