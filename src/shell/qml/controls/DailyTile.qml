// Today's daily challenge on the home screen: the trophy in its progress ring, today's date, and
// the play button while today is not won.
import QtQuick
import Sapper

Bevel {
    id: tile

    readonly property ElementProxy trophy: Core.element("home/daily/trophy")

    objectName: "home/daily"
    width: 1020
    height: 220
    edge: 12

    Item {
        id: badge

        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        height: 170

        ProgressRing {
            anchors.fill: parent
            sprite: tile.trophy.sprite
            fill: Core.element("home/daily/ring").fill
        }
        Trophy {
            anchors.centerIn: parent
            width: 100
            height: 100
            colour: Core.palette.gold
            // On the gold disc of a won day the tick says it all.
            visible: tile.trophy.sprite !== "trophyComplete"
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 36
        anchors.right: play.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.caption("DAILY_TITLE").text
            color: Core.palette.inkSoft
            font.pixelSize: 44
        }
        Caption {
            objectName: "home/daily/date"
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(Core.element("home/daily/month").text).text + " "
                  + Core.element("home/daily/day").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 64
        }
    }

    CoreButton {
        id: play

        path: "home/daily/play"
        action: "GameUI.ContinueDailyGameFromHomePanel"
        sprite: "play"
        iconScale: 0.6
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 160
    }
}
