// One line of the settings screen: a bevelled strip with its icon and caption that runs a named
// action when pressed, and whatever the line shows at its right (a switch, an icon, an arrow).
import QtQuick
import Sapper

BevelButton {
    id: row

    property string icon
    property string caption
    default property alias trailing: end.data

    height: 150

    Sprite {
        name: row.icon
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
    }

    Caption {
        x: 160
        width: end.x - x - 30
        anchors.verticalCenter: parent.verticalCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 30
        text: Core.caption(row.caption).text
        color: Core.palette.ink
        bold: true
        font.pixelSize: 52
    }

    Item {
        id: end

        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: parent.height
    }
}
