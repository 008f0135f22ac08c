// The game's small message dialog, such as why a hint was refused, with one button back.
import QtQuick
import Sapper

DialogBox {
    id: dialog

    readonly property var message: Core.element("dialog/continue/text")

    path: "dialog/continue"
    title: Core.text("HINT_TITLE")
    boxWidth: 860

    Caption {
        objectName: dialog.message.path
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: Core.text(dialog.message.text)
        color: "#202020"
        font.pixelSize: 50
    }

    DialogButton {
        objectName: "dialog/continue/ok"
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "tick"
        action: "GameUI.GoContinueDialogToGame"
    }
}
