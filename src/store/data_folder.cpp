// The per-user data folder, following the XDG base directory rules.
#include "store/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace sapper {

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "sapper";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / "sapper";
}

}  // namespace sapper
