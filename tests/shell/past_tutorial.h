// A data folder made a returning player's: past the tutorial, so the window opens on home.
#pragma once

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "store/data_folder.h"
#include "store/sqlite_preferences.h"

namespace sapper::shell {

inline void MarkTutorialDone(const std::string& folder) {
    MemoryLog log;
    SqlitePreferences(std::filesystem::path(folder) / kPreferencesFileName, log)
        .SetInt("completedTutorial", 1);
}

}  // namespace sapper::shell
