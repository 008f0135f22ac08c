// A short message that core shows and takes away again, such as too few coins for a booster.
import QtQuick
import Sapper

Rectangle {
    id: toast

    required property string path
    readonly property ElementProxy element: Core.element(path)
    property string sprite: ""

    objectName: path
    visible: element.active
    width: message.implicitWidth + (icon.visible ? 200 : 120)
    height: 140
    radius: 70
    color: Core.palette.toast
    border.color: Core.palette.gold
    border.width: 5

    Sprite {
        id: icon

        name: toast.sprite
        visible: name !== ""
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
    }

    Caption {
        id: message

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: icon.visible ? 40 : 0
        text: Core.caption(toast.element.text).text
        color: Core.palette.inkLight
        bold: true
        font.pixelSize: 50
    }
}
