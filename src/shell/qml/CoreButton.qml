// A bevelled button shown and enabled as its core element says; a press runs a named action.
import QtQuick
import Sapper

Item {
    id: button

    required property string path
    property string action
    property var argument
    property alias sprite: icon.name
    property real iconScale: 0.7
    readonly property var element: Core.element(path)
    default property alias content: bevel.data

    objectName: path
    visible: element.active
    opacity: element.interactable ? element.alpha : element.alpha * 0.5

    Bevel {
        id: bevel

        anchors.fill: parent
        sunken: touch.pressed
        edge: Math.max(6, Math.min(parent.width, parent.height) * 0.07)

        Sprite {
            id: icon

            name: ""
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: touch.pressed ? 3 : 0
            anchors.verticalCenterOffset: touch.pressed ? 3 : 0
            width: Math.min(parent.width, parent.height) * button.iconScale
            height: width
            visible: name !== ""
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: button.element.interactable && button.action !== ""
        onClicked: Core.invoke(button.action, button.argument)
    }
}
