// A group of items shown, faded and scaled as its core element says.
import QtQuick
import Sapper

Item {
    required property string path
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
    opacity: element.alpha
}
