// One month of the trophy collection: the grey trophy, the coloured one over it at core's
// opacity, the month's name, and the burst of a month just won.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: tile

    required property string path
    readonly property ElementProxy element: Core.element(path)
    readonly property ElementProxy gold: Core.element(path + "/gold")
    readonly property ElementProxy grey: Core.element(path + "/grey")
    readonly property ElementProxy burst: Core.element(path + "/particles")

    objectName: path
    opacity: element.active ? 1 : 0

    Trophy {
        id: cup

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: parent.width * 0.62
        height: width
        colour: tile.grey.color
        visible: tile.grey.active
    }
    Trophy {
        anchors.fill: cup
        colour: tile.gold.color
        visible: tile.gold.active
        opacity: tile.gold.alpha
    }

    // Thirty sparks flying out from the cup while core runs the burst.
    Repeater {
        model: tile.burst.active ? 30 : 0
        Rectangle {
            required property int index
            readonly property real angle: index * 2 * Math.PI / 30 + (index % 3) * 0.3
            readonly property real reach: (0.45 + (index % 5) * 0.12) * tile.width
            readonly property real t: tile.burst.fill
            width: 16
            height: 16
            radius: 8
            color: tile.gold.color
            x: cup.x + cup.width / 2 - 8 + Math.cos(angle) * reach * t
            y: cup.y + cup.height / 2 - 8 + Math.sin(angle) * reach * t
            opacity: 1 - t
        }
    }

    CoreText {
        path: tile.path + "/month"
        anchors.horizontalCenter: parent.horizontalCenter
        y: cup.y + cup.height + 4
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        text: Core.caption(element.text).text
        color: Core.palette.ink
        font.pixelSize: 44
    }
}
