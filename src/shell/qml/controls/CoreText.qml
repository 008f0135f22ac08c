// A text label that shows a core element: text, font, size, colour, visibility and opacity.
import QtQuick
import Sapper

Caption {
    required property string path
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
    opacity: element.alpha
    text: element.text
    color: element.color
    font.family: element.font !== "" ? element.font : family
    font.pixelSize: element.fontSize > 0 ? element.fontSize : 48
}
