// The window as it opens: the launch cover alone draws its first frame, then the screens are made
// behind it, and core lifts it once they are ready.
import QtQuick
import Sapper

Window {
    id: window

    width: 450
    height: 800
    visible: true
    title: Core.caption("APP_TITLE").text
    color: Core.palette.backdrop

    // Made by the application after the first frame is up.
    Loader {
        objectName: "screens"
        anchors.fill: parent
        active: false
        source: "Main.qml"
    }

    LaunchCover {
        anchors.fill: parent
    }
}
