// One level of the ladder as core paints it: its state's tile, the progress ring, the number,
// the medal it awards, the highlight of the one level to play; a press goes to core.
import QtQuick
import Sapper

Item {
    id: cell

    required property int level
    readonly property string path: "event/level/" + level
    readonly property ElementProxy tile: Core.element(path)
    readonly property ElementProxy ring: Core.element(path + "/ring")
    readonly property ElementProxy number: Core.element(path + "/number")
    readonly property ElementProxy medal: Core.element(path + "/medal")
    readonly property ElementProxy current: Core.element(path + "/current")

    objectName: path
    width: 220
    height: 220
    transform: [helper.shift, helper.grow]

    Rectangle {
        anchors.centerIn: parent
        width: parent.width + 36
        height: width
        radius: width / 2
        visible: cell.current.active
        color: Core.palette.gold
        opacity: 0.55
    }

    Sprite {
        name: cell.tile.sprite
        anchors.fill: parent
    }

    Sprite {
        name: "event_ring_" + Math.round(cell.ring.fill * 100)
        anchors.fill: parent
        anchors.margins: 22
        visible: cell.ring.active && cell.tile.interactable
    }

    Caption {
        anchors.centerIn: parent
        visible: cell.number.active
        text: cell.number.text
        color: Core.palette.ink
        bold: true
        font.pixelSize: 84
    }

    Sprite {
        name: cell.medal.sprite
        visible: cell.medal.active
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -30
        anchors.topMargin: -30
        width: 110
        height: 110
    }

    ButtonHelper {
        id: helper

        name: "EventManager.ButtonPressed " + cell.level
        area: touch
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: {
            helper.click();
            Core.invoke("EventManager.ButtonPressed", cell.level);
        }
    }
}
