// A dialog's title bar: the classic gradient with the title in light bold letters over core's
// drop shadow.
import QtQuick
import Sapper

Rectangle {
    id: bar

    property alias text: caption.text
    readonly property ElementProxy shadow: Core.element("titles/shadow")

    height: 120
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Core.palette.titleStart }
        GradientStop { position: 1.0; color: Core.palette.titleEnd }
    }

    // The title's box stays the title's; only the letters are drawn offset.
    Caption {
        anchors.fill: caption
        transform: Translate {
            x: bar.shadow.position.x
            y: bar.shadow.position.y
        }
        verticalAlignment: caption.verticalAlignment
        fontSizeMode: caption.fontSizeMode
        text: caption.text
        color: bar.shadow.color
        opacity: bar.shadow.alpha
        bold: true
        font.pixelSize: caption.font.pixelSize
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
