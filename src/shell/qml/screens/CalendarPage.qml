// The daily challenge's page: the month's trophy between its turning rays, the month with its
// arrows, the count of won days, the week's grid of day cells and the play button.
import QtQuick
import Sapper

Item {
    id: page

    readonly property ElementProxy trophy: Core.element("calendar/trophy")
    readonly property var weekdays: ["DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU", "DAY_FRI",
                                     "DAY_SAT", "DAY_SUN"]

    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    Item {
        id: crown

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 420
        height: 300

        Sprite {
            name: "rays"
            anchors.centerIn: parent
            width: 440
            height: 440
            opacity: 0.5
            rotation: Core.element("calendar/godray1").rotation
        }
        Sprite {
            name: "rays"
            anchors.centerIn: parent
            width: 340
            height: 340
            opacity: 0.5
            rotation: Core.element("calendar/godray2").rotation
        }
        Trophy {
            objectName: "calendar/trophy"
            anchors.centerIn: parent
            width: 240
            height: 240
            colour: page.trophy.color
        }
    }

    Bevel {
        id: sheet

        x: 30
        y: 360
        width: 1020
        height: grid.y + grid.height + 30
        edge: 12

        Chevron {
            path: "calendar/left"
            pointsLeft: true
            action: "CalendarManager.PreviousMonth"
            x: 24
            y: 24
            // The arrow keeps its place when hidden, so the title never moves.
            visible: true
            opacity: element.active ? 1 : 0
            live: element.active
        }

        Caption {
            objectName: "calendar/title"
            x: 190
            y: 24
            width: 640
            height: 150
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(Core.element("calendar/month").text).text + " "
                  + Core.element("calendar/year").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 76
        }

        Chevron {
            path: "calendar/right"
            action: "CalendarManager.NextMonth"
            x: parent.width - width - 24
            y: 24
            visible: true
            opacity: element.active ? 1 : 0
            live: element.active
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            spacing: 16

            Trophy {
                width: 70
                height: 70
                colour: Core.palette.gold
            }
            CoreText {
                path: "calendar/trophyCount"
                anchors.verticalCenter: parent.verticalCenter
                color: Core.palette.ink
                bold: true
                font.pixelSize: 56
            }
        }

        Row {
            x: 20
            y: 280
            Repeater {
                model: page.weekdays
                Caption {
                    required property string modelData
                    width: 140
                    height: 70
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: Core.caption(modelData).text
                    color: Core.palette.inkSoft
                    bold: true
                    font.pixelSize: 40
                }
            }
        }

        Grid {
            id: grid

            objectName: "calendar/grid"
            x: 20
            y: 350
            columns: 7
            Repeater {
                model: Core.count("calendar/day/")
                DayCell {
                    width: 140
                    height: 128
                }
            }
        }

        // The won day's star and sparkles, over every cell.
        EffectLayer {
            objectName: "fx/calendar"
            name: "calendar"
            anchors.fill: grid
        }
    }

    CoreButton {
        path: "calendar/play"
        action: "CalendarManager.PlayCurrent"
        sprite: "play"
        iconScale: 0.6
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.y + sheet.height + 30
        width: 300
        height: 160
    }
}
