// The data folder's lock: one holder at a time, free again when the holder goes.
#include "store/folder_lock.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace sapper {
namespace {

TEST(FolderLock, OneHolderAtATimeAndFreeOnceItGoes) {
    TempFolder folder;
    MemoryLog log;
    const auto data = folder.path() / "made" / "here";
    auto first = std::make_unique<FolderLock>(data, log);
    EXPECT_FALSE(first->HeldElsewhere());
    {
        const FolderLock second(data, log);
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(OpenFolderStore(second, data, log)->Health(), StoreHealth::HeldElsewhere);
        // The held folder's store is not even opened.
        EXPECT_FALSE(std::filesystem::exists(data / "preferences.db"));
    }
    first.reset();
    const FolderLock third(data, log);
    EXPECT_FALSE(third.HeldElsewhere());
    EXPECT_EQ(OpenFolderStore(third, data, log)->Health(), StoreHealth::Saving);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace sapper
