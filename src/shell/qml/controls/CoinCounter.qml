// A coin balance label: the coin and core's amount on a dark pill that pulses as coins arrive;
// with an action, a press on it runs the action (the shop, for more coins' worth).
import QtQuick
import Sapper

Rectangle {
    id: counter

    required property string path
    readonly property ElementProxy element: Core.element(path)
    property string action

    objectName: path
    visible: element.active
    width: 300
    height: 110
    radius: height / 2
    color: Core.palette.panel
    border.color: Core.palette.faceShade
    border.width: 5
    scale: element.scale.x

    Sprite {
        name: "coin"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 86
        height: 86
    }

    Caption {
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.right: parent.right
        anchors.rightMargin: counter.action !== "" ? 96 : 30
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        text: counter.element.text
        color: Core.palette.gold
        bold: true
        font.pixelSize: 58
    }

    Sprite {
        name: "plus"
        visible: counter.action !== ""
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
    }

    MouseArea {
        anchors.fill: parent
        enabled: counter.action !== ""
        onClicked: Core.invoke(counter.action)
    }
}
