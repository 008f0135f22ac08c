// The replay offer to a player who keeps losing the first boards: watch the tutorial again, or
// not; it fades out as core closes it.
import QtQuick
import Sapper

DialogBox {
    path: "panel/rewatchTutorial"
    title: Core.caption("REWATCH_TITLE").text

    Sprite {
        name: "help"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 200
    }

    Caption {
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: Core.caption("REWATCH_TEXT").text
        color: Core.palette.ink
        font.pixelSize: 54
    }

    Item {
        width: parent.width
        height: 150

        DialogButton {
            objectName: "panel/rewatchTutorial/no"
            action: "RewatchTutorial.NoThanks"
            anchors.left: parent.left

            Caption {
                anchors.centerIn: parent
                text: Core.caption("REWATCH_NO").text
                color: Core.palette.inkSoft
                bold: true
                font.pixelSize: 54
            }
        }

        DialogButton {
            objectName: "panel/rewatchTutorial/yes"
            action: "RewatchTutorial.YesPlease"
            anchors.right: parent.right

            Caption {
                anchors.centerIn: parent
                text: Core.caption("REWATCH_YES").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 54
            }
        }
    }
}
