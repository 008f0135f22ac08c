// The screen the window opens on: the loading background and the version label.
import QtQuick
import Sapper

Item {
    CoreRect {
        path: "loading/background"
        anchors.fill: parent
        // In the window's own colour it would repaint the whole window every frame for nothing.
        visible: element.active && !Qt.colorEqual(element.color, Core.palette.backdrop)
    }

    CoreText {
        path: "loading/version"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        // Above the home screen's tab bar, beside its help button and clear of the event card.
        anchors.leftMargin: 190
        anchors.bottomMargin: 250
    }
}
