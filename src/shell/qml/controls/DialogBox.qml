// A box in the dialog window's look for a screen's own dialog (a confirmation, a summary): the
// screen dimmed behind it, a bevelled box with a title bar when it has a title, and its content in
// a column below; shown as its core element says.
import QtQuick
import Sapper

Item {
    id: dialog

    required property string path
    property string title
    property real boxWidth: 900
    readonly property ElementProxy element: Core.element(path)
    readonly property alias box: box
    default property alias content: body.data
    readonly property alias contentWidth: body.width
    property alias spacing: body.spacing
    // Drawn over the dimmed screen and under the box.
    property alias backdrop: backdrop.data

    objectName: path
    visible: element.active

    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.55
    }

    // The dialog takes every press that misses its buttons.
    Shield {}

    Item {
        id: backdrop

        anchors.fill: parent
    }

    Bevel {
        id: box

        anchors.centerIn: parent
        width: dialog.boxWidth
        height: body.y + body.height + 50
        edge: 14

        DialogTitle {
            id: titleBar

            x: 24
            y: 24
            width: parent.width - 48
            visible: dialog.title !== ""
            text: dialog.title
        }

        Column {
            id: body

            x: 50
            y: titleBar.visible ? titleBar.y + titleBar.height + 40 : 40
            width: parent.width - 100
            spacing: 30
        }
    }
}
