// sapper-cli: the game without a window, driven by a script.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/script_runner.h"
#include "cli/session.h"
#include "kit/system_clock.h"
#include "platform/log.h"
#include "store/data_folder.h"
#include "store/folder_lock.h"

namespace {

// Beside the store: the local publisher kit's record of the analytics events sent.
constexpr const char* kEventsFileName = "events.jsonl";
// Another run of the game holds the data folder.
constexpr int kExitFolderInUse = 3;

}  // namespace

int main(int argc, char** argv) {
    using namespace sapper;
    const cli::ParsedOptions parsed =
        cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n' << cli::kUsage << '\n';
        return cli::kExitBadScript;
    }
    const cli::Options& options = parsed.options;

    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            std::cerr << "cannot read the script " << options.script->string() << '\n';
            return cli::kExitBadScript;
        }
    }

    const Log log;
    const auto folder = options.dataFolder.value_or(DefaultDataFolder());
    // Held until the run ends, restarts included, so no other run writes between them.
    const FolderLock lock(folder, log);
    if (lock.HeldElsewhere()) {
        std::cerr << "sapper-cli: the data folder " << folder.string()
                  << " is in use by another run of the game; try again when it has ended\n";
        return kExitFolderInUse;
    }
    cli::SessionOptions sessionOptions;
    // The device's clock is read once; from then on only the script moves time.
    sessionOptions.startLocalMs = options.startLocalMs.value_or(SystemClock().LocalMs());
    sessionOptions.seed = options.seed;
    sessionOptions.remoteFile = options.remoteFile;
    sessionOptions.tutorialDone = options.tutorialDone;
    sessionOptions.eventsFile = folder / kEventsFileName;
    cli::Session session([&] { return OpenFolderStore(lock, folder, log); }, log, sessionOptions);
    return cli::RunScript(options.script ? script : std::cin, session, std::cout, std::cerr);
}
