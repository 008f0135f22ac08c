// One booster button: its icon, and the face core shows for it, the number in stock or the coin
// price when there is none.
import QtQuick
import Sapper

CoreButton {
    id: face

    // "hint", "bullseye" or "skip".
    required property string booster
    readonly property ElementProxy count: Core.element("game/boosters/" + booster + "/count")
    readonly property ElementProxy price: Core.element("game/boosters/" + booster + "/price")

    path: "game/button/" + booster
    sprite: booster
    iconScale: 0.62
    width: 290
    height: 150

    Rectangle {
        objectName: face.count.path
        visible: face.count.active
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -14
        width: Math.max(72, countText.implicitWidth + 36)
        height: 72
        radius: 36
        color: Core.palette.badge
        border.color: Core.palette.inkLight
        border.width: 5

        Caption {
            id: countText

            anchors.centerIn: parent
            text: face.count.text
            color: Core.palette.inkLight
            bold: true
            font.pixelSize: 42
        }
    }

    Rectangle {
        objectName: face.price.path
        visible: face.price.active
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -14
        width: priceText.implicitWidth + 96
        height: 72
        radius: 36
        color: Core.palette.panel
        border.color: Core.palette.gold
        border.width: 5

        Sprite {
            name: "coin"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: 54
        }

        Caption {
            id: priceText

            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: face.price.text
            color: Core.palette.gold
            bold: true
            font.pixelSize: 40
        }
    }
}
