// The data folder's lock file, taken with flock.
#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/data_folder.h"
#include "store/sqlite_preferences.h"

namespace sapper {

FolderLock::FolderLock(const std::filesystem::path& folder, const Log& log) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kLockFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing lock file in a folder this run may not write is still lockable.
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        log.Warn("preferences: cannot make the lock file " + file.string() + ": " +
                 std::strerror(errno));
        return;
    }
    int rc;
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return;
    // Held elsewhere is for the caller to say; it is not a fault.
    heldElsewhere_ = errno == EWOULDBLOCK;
    if (!heldElsewhere_)
        log.Warn("preferences: cannot lock " + file.string() + ": " + std::strerror(errno));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<PreferencesStore> OpenFolderStore(const FolderLock& lock,
                                                  const std::filesystem::path& folder,
                                                  const Log& log) {
    if (lock.HeldElsewhere()) return std::make_unique<HeldElsewherePreferences>();
    return std::make_unique<SqlitePreferences>(folder / kPreferencesFileName, log);
}

}  // namespace sapper
