// One day of the calendar's grid: core's backdrop, ring and number, and a press that selects the
// day.
import QtQuick
import Sapper

Item {
    id: cell

    required property int index
    readonly property string path: "calendar/day/" + index
    readonly property ElementProxy element: Core.element(path)
    readonly property ElementProxy ring: Core.element(path + "/ring")
    readonly property ElementProxy backdrop: Core.element(path + "/backdrop")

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

    MouseArea {
        anchors.fill: parent
        enabled: cell.element.active
        onClicked: Core.invoke("CalendarManager.ButtonPressed", cell.index)
    }
}
