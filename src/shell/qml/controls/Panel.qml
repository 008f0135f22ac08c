// A screen's panel as core drives it: shown, faded and moved by its element, its content made
// from a file the first time it shows and kept from then on.
import QtQuick
import Sapper

Item {
    id: panel

    required property string path
    // The content, a QML file's address; empty for a panel whose content is its children.
    property url source
    readonly property ElementProxy element: Core.element(path)
    property bool moves: true

    objectName: path
    visible: element.active
    opacity: element.alpha
    transform: Translate {
        x: panel.moves ? panel.element.position.x : 0
        y: panel.moves ? panel.element.position.y : 0
    }

    // Made on first show, never before: the window starts with only what it shows; core waking
    // every element for a moment behind the launch cover is no show.
    readonly property bool wanted: visible && element.shown && source != ""

    onWantedChanged: if (wanted) content.active = true
    Component.onCompleted: if (wanted) content.active = true

    Loader {
        id: content

        anchors.fill: parent
        active: false
        source: panel.source
    }
}
