// Where the game keeps its files on this machine, and the name of the preferences file there.
#pragma once

#include <filesystem>
#include <string_view>

namespace sapper {

inline constexpr std::string_view kPreferencesFileName = "preferences.db";

// $XDG_DATA_HOME/sapper, else ~/.local/share/sapper. Not created here; the store creates it.
std::filesystem::path DefaultDataFolder();

}  // namespace sapper
