// Today's daily challenge on the home screen: the trophy in its progress ring, today's date, the
// way to the trophies won, and the play button while today is not won.
import QtQuick
import Sapper

Bevel {
    id: tile

    readonly property ElementProxy trophy: Core.element("home/daily/trophy")

    objectName: "home/daily"
    width: 480
    height: 200
    edge: 10

    Item {
        id: badge

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 150

        ProgressRing {
            anchors.fill: parent
            sprite: tile.trophy.sprite
            fill: Core.element("home/daily/ring").fill
        }
        Trophy {
            anchors.centerIn: parent
            width: 86
            height: 86
            colour: Core.palette.gold
            // On the gold disc of a won day the tick says it all.
            visible: tile.trophy.sprite !== "trophyComplete"
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Caption {
            objectName: "home/daily/date"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(Core.element("home/daily/month").text).text + " "
                  + Core.element("home/daily/day").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 50
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            DialogButton {
                objectName: "home/button/awards"
                action: "GameUI.GoHomeToAwards"
                width: 120
                height: 96

                Trophy {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    colour: Core.palette.gold
                }
            }

            CoreButton {
                path: "home/daily/play"
                action: "GameUI.ContinueDailyGameFromHomePanel"
                sprite: "play"
                iconScale: 0.6
                width: 136
                height: 96
            }
        }
    }
}
