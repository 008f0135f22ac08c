// A digital counter showing a core text element in the theme's counter font.
import QtQuick
import Sapper

Rectangle {
    id: counter

    required property string path
    readonly property ElementProxy element: Core.element(path)
    // Core gives font sizes in its own units; the counter's box sets the scale.
    property real fontScale: 3.4

    objectName: path
    visible: element.active
    color: Core.palette.counterFace
    border.color: Core.palette.faceShade
    border.width: 6

    Text {
        anchors.fill: parent
        anchors.margins: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        text: counter.element.text
        color: Core.palette.counterInk
        // The top bar's counters take the theme's font; the others keep the modern one.
        font.family: counter.element.font !== "" ? counter.element.font : "DejaVu Sans Mono"
        font.bold: true
        font.pixelSize: (counter.element.fontSize > 0 ? counter.element.fontSize : 27)
                        * counter.fontScale
    }
}
