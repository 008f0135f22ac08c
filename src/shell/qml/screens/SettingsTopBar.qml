// The settings top bar over the toast and its pages: core's heading, and a back button that runs
// the one action core has bound to it.
import QtQuick
import Sapper

Item {
    id: topBar

    readonly property ElementProxy heading: Core.element("settings/topbar/heading")
    readonly property ElementProxy back: Core.element("settings/topbar/back")

    Bevel {
        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12

        DialogButton {
            objectName: topBar.back.path
            action: topBar.back.text
            sprite: "back"
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
        }

        Sprite {
            name: "settings"
            x: 240
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
        }

        Caption {
            objectName: topBar.heading.path
            x: 390
            width: parent.width - x - 44
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            text: Core.caption(topBar.heading.text).text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }
    }
}
