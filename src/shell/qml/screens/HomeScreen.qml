// The home page around the waiting board: the coin balance, the statistics and the new-game
// buttons, in the bar where a game shows its counters.
import QtQuick
import Sapper

Item {
    readonly property ElementProxy panel: Core.element("home/panel")

    visible: panel.active

    Bevel {
        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12

        Row {
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24

            Sprite {
                name: Core.element("home/emblem/mine").sprite
                width: 150
                height: 150
            }

            Sprite {
                name: Core.element("home/emblem/flag").sprite
                width: 150
                height: 150
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 30

            DialogButton {
                objectName: "home/button/awards"
                action: "AwardManager.Show"
                argument: 1
                width: 170
                height: 170

                Trophy {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    colour: Core.palette.gold
                }
            }

            DialogButton {
                objectName: "home/button/stats"
                action: "GameUI.GoHomeToStats"
                sprite: "stats"
                width: 170
                height: 170
            }

            DialogButton {
                objectName: "home/button/newGame"
                action: "GameUI.NewGame"
                sprite: "newgame"
                width: 170
                height: 170
            }
        }
    }

    CoinCounter {
        path: "home/coins"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        width: 360
    }

    DailyTile {
        x: 30
        y: 1600
        // Until the tab bar brings the calendar's page, a press beside the play button opens it.
        MouseArea {
            objectName: "home/daily/calendar"
            anchors.fill: parent
            anchors.rightMargin: 260
            onClicked: Core.invoke("CalendarManager.Show", 1)
        }
    }
}
