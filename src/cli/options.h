// The runner's command line: where the store is, the clock, the seed, the remote values, the
// script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sapper::cli {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::int64_t> startLocalMs;
    std::optional<std::int32_t> seed;
    std::optional<std::filesystem::path> remoteFile;
    // "--tutorial done": the data folder is a player's who finished or skipped the tutorial.
    bool tutorialDone = false;
    // Standard input when absent.
    std::optional<std::filesystem::path> script;
};

struct ParsedOptions {
    Options options;
    // Set when the command line is wrong.
    std::string error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: sapper-cli [--data DIR] [--now YYYY-MM-DDTHH:MM:SS] [--seed N] [--remote FILE] "
    "[SCRIPT]";

}  // namespace sapper::cli
