// Today's daily challenge on the home screen: the trophy in its progress ring, today's date, the
// way to the trophies won, and the play button while today is not won.
import QtQuick
import Sapper

Bevel {
    id: tile

    readonly property ElementProxy trophy: Core.element("home/daily/trophy")

    objectName: "home/daily"
    width: 1020
    height: 150
    edge: 10

    Item {
        id: badge

        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116

        ProgressRing {
            anchors.fill: parent
            sprite: tile.trophy.sprite
            fill: Core.element("home/daily/ring").fill
        }
        Trophy {
            anchors.centerIn: parent
            width: 66
            height: 66
            colour: Core.palette.gold
            // On the gold disc of a won day the tick says it all.
            visible: tile.trophy.sprite !== "trophyComplete"
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 36
        anchors.right: awards.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.caption("DAILY_TITLE").text
            color: Core.palette.inkSoft
            font.pixelSize: 36
        }
        Caption {
            objectName: "home/daily/date"
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(Core.element("home/daily/month").text).text + " "
                  + Core.element("home/daily/day").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 54
        }
    }

    DialogButton {
        id: awards

        objectName: "home/button/awards"
        action: "GameUI.GoHomeToAwards"
        anchors.right: play.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        height: 112

        Trophy {
            anchors.centerIn: parent
            width: 76
            height: 76
            colour: Core.palette.gold
        }
    }

    CoreButton {
        id: play

        path: "home/daily/play"
        action: "GameUI.ContinueDailyGameFromHomePanel"
        sprite: "play"
        iconScale: 0.6
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 112
    }
}
