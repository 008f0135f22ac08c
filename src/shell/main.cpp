// The windowed game's entry point: options, the window, and the event loop.
#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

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

void SayHowToRunWithoutADisplay() {
    std::fputs(
        "Run it on a desktop, under a virtual display (xvfb-run -a sapper), or without a window\n"
        "(QT_QPA_PLATFORM=offscreen sapper). sapper-cli plays the game with no window at all.\n",
        stderr);
}

// A display that is named but cannot be reached (gone, or not ours) fails inside Qt's start-up:
// the fatal message is shown with the advice, and the run ends with status 1 instead of an abort.
void NoWindowSystem(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg) return;
    std::fputs("sapper: the window system could not be started.\n", stderr);
    SayHowToRunWithoutADisplay();
    std::_Exit(1);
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
            "set).\n",
            stderr);
        SayHowToRunWithoutADisplay();
        return 1;
    }

    const QtMessageHandler previous = qInstallMessageHandler(NoWindowSystem);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(previous);
    NameTheApplication();
    sapper::shell::App game(options);
    if (!game.Load()) return 1;
    game.Run();
    return QGuiApplication::exec();
}
