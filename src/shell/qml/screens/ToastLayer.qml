// The toast layer over home or a game: core's blur behind, and each toast's panel sliding in
// with the layer; settings pages slide over the settings toast.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: toastLayer

    readonly property ElementProxy element: Core.element("toast/layer")
    readonly property ElementProxy blur: Core.element("toast/blur")
    property Mounts mounts

    objectName: element.path
    visible: element.active

    Rectangle {
        objectName: toastLayer.blur.path
        anchors.fill: parent
        visible: toastLayer.blur.active
        color: Core.palette.dim
        opacity: 0.6 * toastLayer.blur.alpha
    }

    // Nothing under a toast is touched.
    Shield {}

    Item {
        anchors.fill: parent
        transform: Translate {
            y: toastLayer.element.position.y
        }

        Repeater {
            model: toastLayer.mounts ? toastLayer.mounts.toasts : []

            delegate: Panel {
                required property var modelData

                path: modelData.path
                source: modelData.file
                width: toastLayer.width
                height: toastLayer.height
            }
        }
    }
}
