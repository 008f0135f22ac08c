// One month of the trophy collection: the grey trophy, the coloured one over it at core's
// opacity and the month's name.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: tile

    required property string path
    readonly property ElementProxy element: Core.element(path)
    readonly property ElementProxy gold: Core.element(path + "/gold")
    readonly property ElementProxy grey: Core.element(path + "/grey")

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
