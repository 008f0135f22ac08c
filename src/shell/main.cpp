// The windowed game's entry point: options, the window, and the event loop.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>

#include "shell/app.h"

Q_IMPORT_QML_PLUGIN(SapperPlugin)

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Sapper"));
    QGuiApplication::setApplicationVersion(QStringLiteral(SAPPER_VERSION));
    const sapper::shell::ShellOptions options =
        sapper::shell::ParseShellOptions(QGuiApplication::arguments());

    sapper::shell::App game(options);
    if (!game.Load()) return 1;
    game.Run();
    return QGuiApplication::exec();
}
