// One day of the calendar's grid: core's backdrop, ring and number, the sparkle of a day just
// won, and a press that selects the day.
import QtQuick
import Sapper

Item {
    id: cell

    required property int index
    readonly property string path: "calendar/day/" + index
    readonly property ElementProxy element: Core.element(path)
    readonly property ElementProxy ring: Core.element(path + "/ring")
    readonly property ElementProxy backdrop: Core.element(path + "/backdrop")
    readonly property ElementProxy effect: Core.element(path + "/effect")

    objectName: path
    opacity: element.active ? element.alpha : 0
    scale: element.scale.x

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width * 0.22
        color: Core.palette.chosenFace
        visible: cell.backdrop.active
    }

    ProgressRing {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: width
        sprite: cell.ring.sprite
        fill: cell.ring.fill
    }

    CoreText {
        path: cell.path + "/text"
        anchors.centerIn: parent
        bold: true
        font.pixelSize: cell.width * 0.34
    }

    // The won-day sparkle: a ring of light that keeps widening while core shows it.
    Rectangle {
        id: sparkle

        anchors.centerIn: parent
        width: parent.width
        height: width
        radius: width / 2
        color: Core.palette.clear
        border.color: Core.palette.gold
        border.width: 8
        visible: cell.effect.active

        SequentialAnimation on scale {
            running: sparkle.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.6; to: 1.25; duration: 700; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 250 }
        }
        SequentialAnimation on opacity {
            running: sparkle.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0; duration: 700; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 250 }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: cell.element.active
        onClicked: Core.invoke("CalendarManager.ButtonPressed", cell.index)
    }
}
