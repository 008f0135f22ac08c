// The classic raised (or, when sunken, pressed-in) grey panel with lit and shaded edges.
import QtQuick
import Sapper

Item {
    id: bevel

    property bool sunken: false
    property real edge: 10
    property color face: Core.palette.face
    readonly property color lit: sunken ? Core.palette.faceShade : Core.palette.faceLit
    readonly property color shade: sunken ? Core.palette.faceLit : Core.palette.faceShade

    Rectangle {
        anchors.fill: parent
        color: bevel.shade
    }
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width - bevel.edge
        height: parent.height - bevel.edge
        color: bevel.lit
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: bevel.edge
        color: bevel.face
    }
}
