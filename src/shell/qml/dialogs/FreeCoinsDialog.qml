// The free-coins offer: the coins a video pays, and a choice to watch it or not.
import QtQuick
import Sapper

DialogBox {
    id: dialog

    path: "dialog/freeCoins"
    title: Core.caption("FREECOINS_TITLE").text
    boxWidth: 860

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30

        Sprite {
            name: "coin"
            width: 170
            height: 170
        }

        CoreText {
            path: "dialog/freeCoins/amount"
            anchors.verticalCenter: parent.verticalCenter
            color: Core.palette.gold
            style: Text.Outline
            styleColor: Core.palette.panel
            bold: true
            font.pixelSize: 110
        }
    }

    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Core.caption("FREECOINS_TEXT").text
        color: Core.palette.ink
        font.pixelSize: 48
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        Repeater {
            model: [["FreeCoinsDialog.Hide", "FREECOINS_LATER", ""],
                    ["FreeCoinsDialog.ClaimButton", "FREECOINS_CLAIM", "play"]]

            DialogButton {
                id: choice

                required property var modelData

                objectName: modelData[0]
                action: modelData[0]

                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    Sprite {
                        name: choice.modelData[2]
                        visible: name !== ""
                        width: 80
                        height: 80
                    }

                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Core.caption(choice.modelData[1]).text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 52
                    }
                }
            }
        }
    }
}
