// A lose kind of the dialog window (standard, daily or event, by its group): the title, the face
// and the time of the lost game, the coin revive offer while core makes it, and the home,
// view-board and new-game buttons of its kind.
import QtQuick
import Sapper

Column {
    id: kind

    required property string group
    // "LoseStandard", "LoseDaily" or "LoseEvent": the start of its buttons' action names.
    readonly property string actions: "GameUI." + group.charAt(0).toUpperCase() + group.slice(1)

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 800
    spacing: 30

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            text: Core.caption("LOSE_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 170

        Row {
            anchors.centerIn: parent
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
    }

    CoreButton {
        path: kind.slot(7)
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

            path: kind.slot("price")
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
            path: kind.slot(10)
            action: kind.actions + "HomeButton"
            sprite: "home"
            width: 240
            height: 160
        }

        CoreButton {
            path: kind.slot(4)
            action: "GameUI.GoLoseToViewBoard"
            sprite: "eye"
            width: 240
            height: 160
        }

        CoreButton {
            path: kind.slot(11)
            action: kind.actions + "NewGameButton"
            sprite: "newgame"
            width: 240
            height: 160
        }
    }
}
