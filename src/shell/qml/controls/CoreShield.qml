// A shield up while its core element is shown.
import QtQuick
import Sapper

Shield {
    required property string path
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
}
