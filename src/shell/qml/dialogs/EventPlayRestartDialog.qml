// The events page's play-or-restart kind of the dialog window, for a level already started: its
// level as the title, start it again, continue it, or cancel.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Column {
    id: kind

    required property string group

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 800
    spacing: 30

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            text: Core.element("dialog/eventPlayRestart/level").text
        }
    }

    Repeater {
        model: [[1, "restart", "RestartButton", "newgame", "EVENT_RESTART"],
                [2, "continue", "ContinueButton", "play", "EVENT_CONTINUE"]]

        CoreGroup {
            id: choice

            required property var modelData

            path: kind.slot(modelData[0])
            width: kind.width
            height: 150

            DialogButton {
                objectName: "dialog/eventPlayRestart/" + choice.modelData[1]
                action: "EventManager." + choice.modelData[2]
                sprite: choice.modelData[3]
                width: parent.width

                Caption {
                    anchors.right: parent.right
                    anchors.rightMargin: 50
                    anchors.verticalCenter: parent.verticalCenter
                    text: Core.caption(choice.modelData[4]).text
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 54
                }
            }
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 150

        DialogButton {
            objectName: "dialog/eventPlayRestart/cancel"
            action: "EventManager.CancelPlayRestart"
            sprite: "close"
            width: 220
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
