// A page of shop rows that scrolls, put back where core says each time the shop opens.
import QtQuick
import Sapper

Flickable {
    id: list

    required property string scroll
    // The shop is showing: each opening starts where core's scroll position says.
    property bool opened
    readonly property ElementProxy position: Core.element(scroll)
    default property alias rows: column.data

    x: 30
    y: 500
    width: 1020
    height: 1390
    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    onOpenedChanged: if (opened) contentY = position.position.y * Math.max(0, contentHeight - height)

    Column {
        id: column

        width: list.width
        spacing: 16
    }
}
