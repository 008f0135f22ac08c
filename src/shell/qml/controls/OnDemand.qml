// A screen or dialog made the first time core shows its element and kept from then on, so the
// window starts with only what it shows and a dialog opens at once the next time.
import QtQuick
import Sapper

Loader {
    required property string path
    readonly property ElementProxy element: Core.element(path)
    readonly property bool shown: element.active

    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
