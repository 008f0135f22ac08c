// The one pressable bevelled button: it sinks under the finger with its icon and runs a named
// action with an optional argument.
import QtQuick
import Sapper

Item {
    id: button

    property string action
    property var argument
    property string sprite
    property real iconScale: 0.7
    // Whether a press runs the action; core-backed buttons bind it to their element.
    property bool live: true
    default property alias content: bevel.data

    Bevel {
        id: bevel

        anchors.fill: parent
        sunken: touch.pressed
        edge: Math.max(6, Math.min(parent.width, parent.height) * 0.07)

        Sprite {
            id: icon

            name: button.sprite
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: touch.pressed ? 3 : 0
            anchors.verticalCenterOffset: touch.pressed ? 3 : 0
            width: Math.min(parent.width, parent.height) * button.iconScale
            height: width
            visible: button.sprite !== ""
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: button.live && button.action !== ""
        onClicked: Core.invoke(button.action, button.argument)
    }
}
