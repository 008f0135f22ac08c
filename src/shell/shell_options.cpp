// Without --data the game uses the user's data folder.
#include "shell/shell_options.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

#include "store/data_folder.h"

namespace sapper::shell {

namespace {

// As the parser refuses an unknown option.
[[noreturn]] void Refuse(const char* message) {
    // Ends the process with status 1, so the checks that call this need no return of their own.
    std::fprintf(stderr, "%s\n", message);
    std::exit(1);
}

}  // namespace

// The first argument is taken as the program's name and not read as an option.
ShellOptions ParseShellOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Sapper, a mine-clearing logic puzzle.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data("data", "Keep the game's files in DIR.", "DIR");
    const QCommandLineOption remote("remote", "Read remote values from the JSON FILE.", "FILE");
    const QCommandLineOption video(
        "video", "Rewarded videos: on (offered), off (none) or fail (offered, fail to show).",
        "on|off|fail", "on");
    const QCommandLineOption videoSeconds("video-seconds", "A rewarded video lasts S seconds.", "S",
                                          "5");
    parser.addOption(data);
    parser.addOption(remote);
    parser.addOption(video);
    parser.addOption(videoSeconds);
    // Exits by itself for help, version and unknown options; the code below runs only after a
    // successful parse.
    parser.process(arguments);

    const QString offer = parser.value(video);
    bool secondsRead = false;
    // The default "5" is text and takes the same path as a typed value. For text such as "abc"
    // secondsRead becomes false.
    const double seconds = parser.value(videoSeconds).toDouble(&secondsRead);
    if (offer != "on" && offer != "off" && offer != "fail") {
        Refuse("--video takes on, off or fail");
    }
    // Written as !(seconds > 0) so that NaN, for which every comparison is false, is refused as
    // well.
    if (!secondsRead || !(seconds > 0)) {
        Refuse("--video-seconds takes a number of seconds above 0");
    }

    ShellOptions options;
    // The default folder is asked for only when --data is absent.
    options.dataFolder = parser.isSet(data)
                             ? std::filesystem::path(parser.value(data).toStdString())
                             : DefaultDataFolder();
    if (parser.isSet(remote)) options.remoteFile = parser.value(remote).toStdString();
    // The text was checked above, so the last branch can only mean "fail". A new value needs both
    // places changed.
    options.video = offer == "on"    ? LocalVideo::Offer::Ready
                    : offer == "off" ? LocalVideo::Offer::None
                                     : LocalVideo::Offer::Failing;
    options.videoSeconds = seconds;
    return options;
}

}  // namespace sapper::shell
