// The "continue" kind of the dialog window, such as why a hint was refused: the title, the
// message and one button back to the game.
import QtQuick
import Sapper

Column {
    id: kind

    required property string group
    readonly property ElementProxy message: Core.element("dialog/continue/text")

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 760
    spacing: 30

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            text: Core.caption("HINT_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: text.height

        Caption {
            id: text

            objectName: kind.message.path
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption(kind.message.text).text
            color: Core.palette.ink
            font.pixelSize: 50
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: 150

        DialogButton {
            objectName: "dialog/continue/ok"
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "tick"
            action: "GameUI.GoContinueDialogToGame"
        }
    }
}
