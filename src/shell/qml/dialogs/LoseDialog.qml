// The lose dialog: the time of the lost game, the coin revive offer while core makes it, and
// home, view-board and new-game buttons; and the button back from viewing the board.
import QtQuick
import Sapper

Item {
    DialogBox {
        path: "dialog/lose"
        title: Core.caption("LOSE_TITLE").text
        anchors.fill: parent

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 50

            Sprite {
                name: "smiley_sad"
                width: 170
                height: 170
            }

            Counter {
                path: "dialog/lose/time"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                height: 150
            }
        }

        CoreButton {
            path: "dialog/lose/revive"
            action: "GameEconomy.UseCoinsRevive"
            width: parent.width
            height: 170

            Sprite {
                name: "heart"
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 110
            }

            Caption {
                x: 170
                width: parent.width - x - price.width - 60
                anchors.verticalCenter: parent.verticalCenter
                fontSizeMode: Text.HorizontalFit
                text: Core.caption("LOSE_REVIVE").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 54
            }

            CoinCounter {
                id: price

                path: "dialog/lose/revive/price"
                anchors.right: parent.right
                anchors.rightMargin: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 230
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 35

            CoreButton {
                path: "dialog/lose/home"
                action: "GameUI.LoseStandardHomeButton"
                sprite: "home"
                width: 240
                height: 160
            }

            CoreButton {
                path: "dialog/lose/viewBoard"
                action: "GameUI.GoLoseToViewBoard"
                sprite: "eye"
                width: 240
                height: 160
            }

            CoreButton {
                path: "dialog/lose/newGame"
                action: "GameUI.LoseStandardNewGameButton"
                sprite: "newgame"
                width: 240
                height: 160
            }
        }
    }

    CoreButton {
        path: "game/viewBoard/continue"
        action: "GameUI.GoViewBoardToContinue"
        sprite: "play"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1705
        width: 400
        height: 185
    }
}
