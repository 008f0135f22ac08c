// The game's small message dialog, such as why a hint was refused, with one button back.
import QtQuick
import Sapper

DialogBox {
    id: dialog

    readonly property ElementProxy message: Core.element("dialog/continue/text")

    path: "dialog/continue"
    title: Core.caption("HINT_TITLE").text
    boxWidth: 860

    Caption {
        objectName: dialog.message.path
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: Core.caption(dialog.message.text).text
        color: Core.palette.ink
        font.pixelSize: 50
    }

    DialogButton {
        objectName: "dialog/continue/ok"
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "tick"
        action: "GameUI.GoContinueDialogToGame"
    }
}
