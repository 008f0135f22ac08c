// The window's command line: --data DIR for the data folder, --remote FILE for remote values,
// --video on|off|fail and --video-seconds S for the local kit's rewarded video.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

#include "kit/local_video.h"

namespace sapper::shell {

struct ShellOptions {
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> remoteFile;
    // A desktop player can watch the videos the game offers.
    LocalVideo::Offer video = LocalVideo::Offer::Ready;
    double videoSeconds = LocalVideo::kDefaultSeconds;
};

// Exits the process for --help, --version and bad arguments, as command-line tools do.
ShellOptions ParseShellOptions(const QStringList& arguments);

}  // namespace sapper::shell
