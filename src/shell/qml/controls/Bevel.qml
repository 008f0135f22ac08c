// The classic raised (or, when sunken, pressed-in) grey panel with lit and shaded edges.
import QtQuick

Item {
    id: bevel

    property bool sunken: false
    property real edge: 10
    property color face: "#c0c0c0"
    readonly property color lit: sunken ? "#7d7d7d" : "#ffffff"
    readonly property color shade: sunken ? "#ffffff" : "#7d7d7d"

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
