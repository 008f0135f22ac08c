// The hints-purchased panel: how many hints the player holds now, and the way back to the game.
import QtQuick
import Sapper

Item {
    id: panel

    readonly property ElementProxy message: Core.element("panel/hintsPurchased")

    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.55
    }

    Shield {}

    Bevel {
        anchors.centerIn: parent
        width: 860
        height: body.height + 100
        edge: 14

        Column {
            id: body

            x: 50
            y: 50
            width: parent.width - 100
            spacing: 36

            Sprite {
                name: "hint"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
            }

            Caption {
                objectName: "hintsPurchased/text"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: panel.message.text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 58
            }

            DialogButton {
                objectName: "hintsPurchased/ok"
                anchors.horizontalCenter: parent.horizontalCenter
                sprite: "tick"
                action: "GameUI.GoHintsPurchasedToGame"
            }
        }
    }
}
