// The home screen's event button: the event's icon and name, the countdown to its end and the
// tab's marker; a press opens the events page.
import QtQuick
import Sapper

BevelButton {
    id: button

    objectName: "home/event"
    action: "Tabs.EventTab"
    width: 480
    height: 200

    Sprite {
        name: Core.element("home/event/icon").sprite
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 150
    }

    Column {
        x: 190
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 220
        spacing: 6

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.element("home/event/name").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 50
        }

        Caption {
            objectName: "home/event/countdown"
            width: parent.width
            text: Core.element("home/event/countdown").text
            color: Core.palette.inkSoft
            font.pixelSize: 46
        }
    }

    Rectangle {
        visible: Core.element("tabs/events/badge").active
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -16
        width: 56
        height: 56
        radius: 28
        color: Core.palette.alert
    }
}
