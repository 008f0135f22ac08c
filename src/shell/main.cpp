// The windowed game's entry point: options, the window, and the event loop.
#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "shell/app.h"

Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace {

void NameTheApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Sapper"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SAPPER_VERSION));
}

// Without a display Qt's window system aborts the process; a player is better told what to do.
bool DisplayMissing() {
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    sapper::shell::ShellOptions options;
    {
        // --help, --version and bad arguments are answered before any window system is needed.
        QCoreApplication arguments(argc, argv);
        NameTheApplication();
        options = sapper::shell::ParseShellOptions(QCoreApplication::arguments());
    }
    if (DisplayMissing()) {
        std::fputs(
            "sapper: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set).\n"
            "Run it on a desktop, under a virtual display (xvfb-run -a sapper), or without a "
            "window\n"
            "(QT_QPA_PLATFORM=offscreen sapper). sapper-cli plays the game with no window at "
            "all.\n",
            stderr);
        return 1;
    }

    QGuiApplication application(argc, argv);
    NameTheApplication();
    sapper::shell::App game(options);
    if (!game.Load()) return 1;
    game.Run();
    return QGuiApplication::exec();
}
