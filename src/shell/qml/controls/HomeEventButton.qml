// The home screen's event button: the event's icon and name, the countdown to its end and the
// tab's marker; a press opens the events page.
import QtQuick
import Sapper

BevelButton {
    id: button

    objectName: "home/event"
    action: "Tabs.EventTab"
    width: 480
    height: 150

    Sprite {
        name: Core.element("home/event/icon").sprite
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116
    }

    Column {
        x: 150
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 176
        spacing: 2

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.element("home/event/name").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 44
        }

        Caption {
            objectName: "home/event/countdown"
            width: parent.width
            text: Core.element("home/event/countdown").text
            color: Core.palette.inkSoft
            font.pixelSize: 40
        }
    }

    Rectangle {
        visible: Core.element("tabs/events/badge").active
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -14
        width: 48
        height: 48
        radius: 24
        color: Core.palette.alert
    }
}
