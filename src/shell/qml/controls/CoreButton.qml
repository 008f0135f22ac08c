// A bevelled button shown and enabled as its core element says.
import QtQuick
import Sapper

BevelButton {
    required property string path
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
    opacity: element.interactable ? element.alpha : element.alpha * 0.5
    live: element.interactable
}
