// Without --data the game uses the user's data folder.
#include "shell/shell_options.h"

#include <QCommandLineParser>

#include "store/data_folder.h"

namespace sapper::shell {

ShellOptions ParseShellOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Sapper, a mine-clearing logic puzzle.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data("data", "Keep the game's files in DIR.", "DIR");
    const QCommandLineOption remote("remote", "Read remote values from the JSON FILE.", "FILE");
    parser.addOption(data);
    parser.addOption(remote);
    parser.process(arguments);

    ShellOptions options;
    options.dataFolder = parser.isSet(data)
                             ? std::filesystem::path(parser.value(data).toStdString())
                             : DefaultDataFolder();
    if (parser.isSet(remote)) options.remoteFile = parser.value(remote).toStdString();
    return options;
}

}  // namespace sapper::shell
