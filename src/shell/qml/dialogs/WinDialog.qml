// The standard win dialog: turning rays and falling confetti behind it, the time, the difficulty
// and best-time rows unless core hides them, the coins won, and home and new-game buttons.
import QtQuick
import Sapper

Item {
    id: win

    readonly property ElementProxy confetti: Core.element("dialog/win/confetti")

    DialogBox {
        id: dialog

        path: "dialog/win"
        title: Core.caption("WIN_TITLE").text
        anchors.fill: parent
        backdrop: Repeater {
            model: 2

            Sprite {
                required property int index
                readonly property ElementProxy ray: Core.element("dialog/win/ray" + index)

                name: "rays"
                visible: ray.active
                width: 1500
                height: 1500
                // The box is centred on the screen, and so are its rays.
                anchors.centerIn: parent
                rotation: ray.rotation
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 50

            Sprite {
                name: "smiley_cool"
                width: 170
                height: 170
            }

            Counter {
                path: "dialog/win/time"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                height: 150
            }
        }

        CoreGroup {
            path: "dialog/win/stats/difficulty"
            width: parent.width
            height: 110

            InfoRow {
                anchors.fill: parent
                caption: Core.caption("COMMON_DIFFICULTY").text
                valuePath: "dialog/win/difficulty"
                valueText: Core.caption(value.text).text
            }
        }

        CoreGroup {
            path: "dialog/win/stats/bestTime"
            width: parent.width
            height: 110

            InfoRow {
                readonly property ElementProxy captionElement: Core.element("dialog/win/bestTimeCaption")

                anchors.fill: parent
                caption: Core.caption(captionElement.text).text
                captionColor: captionElement.color
                valuePath: "dialog/win/bestTime"
            }
        }

        CoinCounter {
            path: "dialog/win/coins"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60

            CoreButton {
                path: "dialog/win/home"
                action: "InfoOverlayManager.WinStandardHomeButton"
                sprite: "home"
                width: 320
                height: 160
            }

            CoreButton {
                path: "dialog/win/newGame"
                action: "InfoOverlayManager.WinStandardNewGameButton"
                sprite: "newgame"
                width: 320
                height: 160
            }
        }
    }

    // Core drops the confetti while the dialog shows.
    EffectLayer {
        objectName: win.confetti.path
        name: "confetti"
        anchors.fill: parent
    }
}
