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

    Item {
        objectName: win.confetti.path
        anchors.fill: parent
        visible: win.confetti.active && dialog.visible

        Repeater {
            model: 36

            Rectangle {
                id: piece

                required property int index
                // Spread by index: decoration only, nothing the game depends on.
                readonly property real column: (index * 37) % 36 / 36

                x: 20 + column * 1040
                width: 26
                height: 40
                radius: 4
                color: Core.palette.confetti[index % Core.palette.confetti.length]

                NumberAnimation on y {
                    running: piece.visible
                    loops: Animation.Infinite
                    from: -60 - (piece.index % 9) * 210
                    to: 1980
                    duration: 3200 + (piece.index % 7) * 350
                }

                NumberAnimation on rotation {
                    running: piece.visible
                    loops: Animation.Infinite
                    from: 0
                    to: piece.index % 2 ? 360 : -360
                    duration: 1400 + (piece.index % 5) * 300
                }
            }
        }
    }
}
