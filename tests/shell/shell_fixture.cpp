// The window tests' program: the QML module linked in, the message collector, and a Qt
// application made before the tests run, offscreen unless a platform is asked for.
#include "shell_fixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QLocale>

Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace sapper::shell {

QStringList g_messages;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_messages.append(message);
}

}  // namespace sapper::shell

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Under Xvfb, QT_QPA_PLATFORM=xcb draws the same screens with OpenGL.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QGuiApplication application(argc, argv);
    // The game starts in the device's language: every window test starts on the same one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
