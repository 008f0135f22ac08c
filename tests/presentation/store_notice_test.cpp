// The store notice: each kind of trouble is told once a run, and a held folder stays covered.
#include "presentation/store_notice.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

class StoreWithHealth : public MemoryPreferences {
  public:
    StoreHealth Health() const override { return health; }
    StoreHealth health = StoreHealth::Saving;
};

class StoreNoticeTest : public ::testing::Test {
  protected:
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            scheduler.Advance(0.5);
            notice.Update();
        }
    }

    StoreWithHealth store;
    MemoryLog log;
    Scheduler scheduler;
    ui::ElementRegistry registry;
    StoreNotice notice{store, log, scheduler, registry};
};

TEST_F(StoreNoticeTest, EachTroubleIsToldOnceAndTheNoticeGoes) {
    Frames(1);
    EXPECT_FALSE(notice.notice.active());
    store.health = StoreHealth::Unsaved;
    Frames(1);
    EXPECT_TRUE(notice.notice.active());
    EXPECT_EQ(notice.notice.text(), "STORE_UNSAVED");
    Frames(4);
    EXPECT_FALSE(notice.notice.active());
    // Saving again and failing again in the same run: the player has been told.
    store.health = StoreHealth::Saving;
    Frames(1);
    store.health = StoreHealth::Unsaved;
    Frames(1);
    EXPECT_FALSE(notice.notice.active());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("progress cannot be saved right now"));
    EXPECT_FALSE(notice.shield.active());
}

TEST_F(StoreNoticeTest, ANewerFileAndAHeldFolderHaveTheirOwnWords) {
    store.health = StoreHealth::Newer;
    Frames(1);
    EXPECT_EQ(notice.notice.text(), "STORE_NEWER");
    store.health = StoreHealth::HeldElsewhere;
    Frames(10);
    EXPECT_EQ(notice.notice.text(), "STORE_INUSE");
    EXPECT_TRUE(notice.notice.active());
    EXPECT_TRUE(notice.shield.active());
}

}  // namespace
}  // namespace sapper
