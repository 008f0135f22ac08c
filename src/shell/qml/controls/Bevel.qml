// The classic raised (or, when sunken, pressed-in) grey panel with lit and shaded edges.
import QtQuick
import Sapper

// Five pieces instead of three stacked panels, so the renderer fills each pixel about once. Where
// rounding makes two pieces share a pixel, the later one wins as it did when stacked: shade, then
// lit, then the face.
Item {
    id: bevel

    property bool sunken: false
    property real edge: 10
    property color face: Core.palette.face
    readonly property color lit: sunken ? Core.palette.faceShade : Core.palette.faceLit
    readonly property color shade: sunken ? Core.palette.faceLit : Core.palette.faceShade

    Rectangle {
        x: parent.width - bevel.edge
        width: bevel.edge
        height: parent.height
        color: bevel.shade
    }
    Rectangle {
        y: parent.height - bevel.edge
        width: parent.width - bevel.edge
        height: bevel.edge
        color: bevel.shade
    }
    Rectangle {
        width: parent.width - bevel.edge
        height: bevel.edge
        color: bevel.lit
    }
    Rectangle {
        y: bevel.edge
        width: bevel.edge
        height: parent.height - 2 * bevel.edge
        color: bevel.lit
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: bevel.edge
        color: bevel.face
    }
}
