// A plain coloured area that shows a core element: visibility, opacity and colour.
import QtQuick
import Sapper

Rectangle {
    required property string path
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
    opacity: element.alpha
    color: element.color
}
