// The free-coins kind of the dialog window: the coins a video pays, and a choice to watch it or
// not.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Column {
    id: kind

    required property string group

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
            text: Core.caption("FREECOINS_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 170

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
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: text.height

        Caption {
            id: text

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Core.caption("FREECOINS_TEXT").text
            color: Core.palette.ink
            font.pixelSize: 48
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 150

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
}
