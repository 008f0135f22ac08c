// The window's command line: --data DIR for the data folder, --remote FILE for remote values.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

namespace sapper::shell {

struct ShellOptions {
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> remoteFile;
};

// Exits the process for --help, --version and bad arguments, as command-line tools do.
ShellOptions ParseShellOptions(const QStringList& arguments);

}  // namespace sapper::shell
