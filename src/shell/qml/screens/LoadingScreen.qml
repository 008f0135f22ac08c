// The screen the window opens on: the loading background and the version label.
import QtQuick
import Sapper

Item {
    CoreRect {
        path: "loading/background"
        anchors.fill: parent
    }

    CoreText {
        path: "loading/version"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 48
        // Above the home screen's tab bar.
        anchors.bottomMargin: 240
    }
}
