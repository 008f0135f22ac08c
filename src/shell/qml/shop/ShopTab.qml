// One of the shop's tabs: pressed in while core's marker for it shows.
import QtQuick
import Sapper

Item {
    id: tab

    required property string marker
    required property string label
    required property string action
    readonly property ElementProxy on: Core.element(marker + "/on")

    objectName: marker
    height: 140

    ChoiceBevel {
        anchors.fill: parent
        chosen: tab.on.active
    }

    Caption {
        anchors.fill: parent
        anchors.margins: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        text: Core.caption(tab.label).text
        color: tab.on.active ? Core.palette.inkChosen : Core.palette.inkTab
        bold: tab.on.active
        font.pixelSize: 50
    }

    MouseArea {
        anchors.fill: parent
        onClicked: Core.invoke(tab.action)
    }
}
