// A dialog's title bar: the classic gradient with the title in light bold letters.
import QtQuick
import Sapper

Rectangle {
    property alias text: caption.text

    height: 120
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Core.palette.titleStart }
        GradientStop { position: 1.0; color: Core.palette.titleEnd }
    }

    Caption {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: 36
        anchors.rightMargin: 36
        verticalAlignment: Text.AlignVCenter
        // A title longer than the bar in some language shrinks to it.
        fontSizeMode: Text.HorizontalFit
        color: Core.palette.inkLight
        bold: true
        font.pixelSize: 64
    }
}
