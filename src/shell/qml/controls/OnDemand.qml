// A screen or dialog made the first time core shows its element and kept from then on, so the
// window starts with only what it shows and a dialog opens at once the next time.
import QtQuick
import Sapper

Loader {
    required property string path
    readonly property ElementProxy element: Core.element(path)
    // Shown for real, not only woken for a moment behind the launch cover.
    readonly property bool shown: element.shown

    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
