// Holding a data folder: one run of the game at a time reads and writes what is in it.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

inline constexpr std::string_view kLockFileName = "preferences.lock";

// An advisory lock on a file in the folder, taken without waiting and held for the object's
// life; the system lets go of it when the process ends, however it ends.
class FolderLock {
  public:
    // Creates the folder when it is missing.
    FolderLock(const std::filesystem::path& folder, const Log& log);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A folder where no lock file can be made (read-only) is nobody's to write, so it counts
    // as free: the store there only reads.
    bool HeldElsewhere() const { return heldElsewhere_; }

  private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

// The store of a window whose folder another run holds: it starts empty, keeps what the game
// writes in memory, and says why.
class HeldElsewherePreferences : public MemoryPreferences {
  public:
    StoreHealth Health() const override { return StoreHealth::HeldElsewhere; }
};

// The folder's store when this run holds the folder, else a HeldElsewherePreferences.
std::unique_ptr<PreferencesStore> OpenFolderStore(const FolderLock& lock,
                                                  const std::filesystem::path& folder,
                                                  const Log& log);

}  // namespace sapper
