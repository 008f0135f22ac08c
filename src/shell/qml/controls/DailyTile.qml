// Today's daily challenge on the home screen: the trophy in its progress ring, today's date, the
// way to the trophies won, and the play button while today is not won.
import QtQuick
import Sapper

Bevel {
    id: tile

    readonly property ElementProxy trophy: Core.element("home/daily/trophy")

    objectName: "home/daily"
    width: 360
    height: 150
    edge: 8

    Item {
        id: badge

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 112

        ProgressRing {
            anchors.fill: parent
            sprite: tile.trophy.sprite
            fill: Core.element("home/daily/ring").fill
        }
        Trophy {
            anchors.centerIn: parent
            width: 64
            height: 64
            colour: Core.palette.gold
            // On the gold disc of a won day the tick says it all.
            visible: tile.trophy.sprite !== "trophyComplete"
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Caption {
            objectName: "home/daily/date"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(Core.element("home/daily/month").text).text + " "
                  + Core.element("home/daily/day").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 40
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            DialogButton {
                objectName: "home/button/awards"
                action: "GameUI.GoHomeToAwards"
                width: 90
                height: 72

                Trophy {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    colour: Core.palette.gold
                }
            }

            CoreButton {
                path: "home/daily/play"
                action: "GameUI.ContinueDailyGameFromHomePanel"
                sprite: "play"
                iconScale: 0.6
                width: 100
                height: 72
            }
        }
    }
}
