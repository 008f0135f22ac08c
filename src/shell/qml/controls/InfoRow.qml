// One caption and value line on a dark sunken strip, as the results and statistics show them.
import QtQuick
import Sapper

Bevel {
    id: row

    property string caption
    property color captionColor: Core.palette.panelInk
    // The value's core element; its text and colour are shown.
    property string valuePath
    readonly property ElementProxy value: Core.element(valuePath)
    // What the value shows: its text, or a caption looked up from it.
    property string valueText: value.text

    height: 110
    sunken: true
    edge: 6
    face: Core.palette.panel

    Caption {
        anchors.left: parent.left
        anchors.leftMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        color: row.captionColor
        font.pixelSize: 46
    }

    Caption {
        objectName: row.valuePath
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        text: row.valueText
        color: row.value.color
        bold: true
        font.pixelSize: 52
    }
}
