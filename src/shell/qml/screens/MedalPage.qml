// The medal page: the medal won, its title and message, the coins it paid, and while a video is
// ready the offer to multiply them on the prize wheel.
import QtQuick
import Sapper

Item {
    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.7
    }

    Shield {}

    Sprite {
        name: "rays"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 1200
        height: 1200
    }

    Bevel {
        id: box

        x: 90
        y: 360
        width: 900
        height: column.height + 120
        edge: 14

        Column {
            id: column

            x: 50
            y: 60
            width: parent.width - 100
            spacing: 40

            Caption {
                objectName: "event/medal/title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                text: Core.element("event/medal/title").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 88
            }

            Sprite {
                name: Core.element("event/medal/image").sprite
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 420
            }

            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Core.element("event/medal/body").text
                color: Core.palette.inkSoft
                font.pixelSize: 54
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Sprite {
                    name: "coin"
                    width: 110
                    height: 110
                }

                Caption {
                    objectName: "event/medal/coins"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Core.element("event/medal/coins").text
                    color: Core.palette.gold
                    bold: true
                    font.pixelSize: 80
                }
            }

            RewardOffer {
                path: "event/win/rewardButton"
                label: "event/win/multiplier"
                width: parent.width
            }

            CoreGroup {
                path: "event/win/rewardSpacer"
                width: parent.width
                height: 10
            }

            DialogButton {
                objectName: "event/medal/close"
                action: "GameUI.GoMedalToHome"
                sprite: "tick"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
