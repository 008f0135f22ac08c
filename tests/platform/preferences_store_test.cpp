// Typed reads of the in-memory store: defaults for what is missing or stored as another type.
#include "platform/preferences_store.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

TEST(MemoryPreferences, ReadsTheDefaultUnlessTheKeyHoldsThatType) {
    MemoryPreferences prefs;
    EXPECT_EQ(prefs.GetInt("coins"), 0);
    EXPECT_EQ(prefs.GetInt("coins", 7), 7);
    EXPECT_EQ(prefs.GetString("theme", "Classic"), "Classic");

    prefs.SetInt("coins", 120);
    prefs.SetString("theme", "Night");
    EXPECT_EQ(prefs.GetInt("coins", 7), 120);
    EXPECT_EQ(prefs.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("coins", "none"), "none");
    EXPECT_EQ(prefs.GetInt("theme", -1), -1);

    // Writing another type replaces the value rather than keeping both.
    prefs.SetFloat("coins", 1.5f);
    EXPECT_EQ(prefs.GetInt("coins", 7), 7);
    EXPECT_EQ(prefs.GetFloat("coins"), 1.5f);
}

TEST(MemoryPreferences, DeleteRemovesTheKey) {
    MemoryPreferences prefs;
    prefs.SetInt("dayCompleted", 3);
    ASSERT_TRUE(prefs.HasKey("dayCompleted"));
    prefs.DeleteKey("dayCompleted");
    EXPECT_FALSE(prefs.HasKey("dayCompleted"));
    EXPECT_EQ(prefs.GetInt("dayCompleted", 9), 9);
    prefs.DeleteKey("dayCompleted");  // deleting a missing key is harmless
    EXPECT_TRUE(prefs.values().empty());
}

}  // namespace
}  // namespace sapper
