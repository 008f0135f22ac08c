// Reading the runner's command line.
#include "cli/options.h"

#include <charconv>

#include "platform/clock.h"

namespace sapper::cli {

// Walks the arguments once, left to right, storing each value in the options and stopping at the
// first mistake. A repeated option overwrites its earlier value, while a second script is refused.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    // The result carries the options read so far beside the message, so a caller must look at
    // error first.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (options.script) return fail("only one script can be given");
            options.script = arg;
            continue;
        }
        if (arg != "--data" && arg != "--now" && arg != "--seed" && arg != "--remote" &&
            arg != "--tutorial") {
            return fail("unknown option " + arg);
        }
        // The next argument is taken as the value whatever it looks like, even when it starts with
        // two dashes.
        if (i + 1 == args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--data") {
            options.dataFolder = value;
        } else if (arg == "--remote") {
            options.remoteFile = value;
        } else if (arg == "--tutorial") {
            if (value != "done") return fail("--tutorial takes done");
            options.tutorialDone = true;
        } else if (arg == "--now") {
            DateTime time;
            if (!ParseIso(value, time)) return fail("--now must be YYYY-MM-DDTHH:MM:SS");
            options.startLocalMs = ToLocalMs(time);
        } else {
            std::int32_t seed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // Parsing stops at the first character that is no digit, so "12x" is caught by the end
            // test and a number beyond 32 bits by the error code.
            if (ec != std::errc() || end != value.data() + value.size()) {
                return fail("--seed must be a whole number");
            }
            options.seed = seed;
        }
    }
    return parsed;
}

}  // namespace sapper::cli
