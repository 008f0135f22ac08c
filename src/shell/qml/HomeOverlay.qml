// The waiting home board: a tap anywhere on it starts or continues the standard game.
import QtQuick
import Sapper

Item {
    readonly property var panel: Core.element("home/panel")

    objectName: panel.path
    visible: panel.active

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.35
    }

    Bevel {
        anchors.centerIn: parent
        width: 280
        height: 280
        edge: 14

        Sprite {
            name: "play"
            anchors.centerIn: parent
            width: 190
            height: 190
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: Core.invoke("GameUI.TapToStart")
    }
}
