// A dialog's bevelled icon button that runs a named action.
import QtQuick
import Sapper

Item {
    id: button

    required property string action
    property alias sprite: icon.name

    width: 380
    height: 150

    Bevel {
        anchors.fill: parent
        edge: 10
        sunken: touch.pressed
    }

    Sprite {
        id: icon

        name: ""
        anchors.centerIn: parent
        width: 110
        height: 110
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: Core.invoke(button.action)
    }
}
