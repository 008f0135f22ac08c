// The events page: the theme's background, bunting and hills, the header with the event's name
// and its countdown, and the ladder of levels winding up from level 1, scrolled where core says;
// while no event runs, the default panel covers it.
import QtQuick
import Sapper

Item {
    id: page

    readonly property ElementProxy list: Core.element("event/list")
    readonly property int levels: Core.count("event/level/")

    Rectangle {
        anchors.fill: parent
        color: Core.element("event/backgroundColour").color
    }

    WideSprite {
        name: Core.element("event/background").sprite
        anchors.fill: parent
    }

    WideSprite {
        name: Core.element("event/bottom").sprite
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 360
    }

    EffectLayer {
        name: "event"
        anchors.fill: parent
    }

    Shield {}

    Flickable {
        id: ladder

        objectName: "event/list"
        x: 0
        y: 500
        width: parent.width
        height: parent.height - y - 40
        contentHeight: cells.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Core's position is 0 with level 1 at the bottom and 1 at the top.
        contentY: Math.max(0, (1 - page.list.fill) * (contentHeight - height))

        Item {
            id: cells

            width: ladder.width
            height: page.levels * 270 + 420

            Repeater {
                model: page.levels

                EventLevelCell {
                    id: cell

                    required property int index

                    level: index
                    // Level 1 at the bottom, the path winding left and right as it climbs.
                    x: cell.parent.width / 2 - cell.width / 2 + 290 * Math.sin(cell.index * 0.75)
                    y: cell.parent.height - 120 - (cell.index + 1) * 270
                }
            }
        }
    }

    WideSprite {
        name: Core.element("event/top").sprite
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 300
    }

    CoreGroup {
        path: "event/header"
        x: 60
        y: 150
        width: 960
        height: 300

        Rectangle {
            anchors.fill: parent
            radius: 40
            color: Core.element("event/header/background").color
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 24
            radius: 12
            color: Qt.darker(Core.element("event/lip").color, 1.25)
        }

        Sprite {
            name: Core.element("home/event/icon").sprite
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            height: 180
        }

        Column {
            x: 250
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 290
            spacing: 14

            CoreText {
                path: "event/header/name"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                bold: true
                font.pixelSize: 76
            }

            CoreGroup {
                path: "event/endsIn"
                width: parent.width
                height: 70

                Row {
                    spacing: 20

                    Caption {
                        text: Core.caption("EVENT_ENDSIN").text
                        color: Core.element("event/header/name").color
                        font.pixelSize: 52
                    }

                    Caption {
                        objectName: "event/timeUntil"
                        text: Core.element("event/timeUntil").text
                        color: Core.element("event/header/name").color
                        bold: true
                        font.pixelSize: 52
                    }
                }
            }
        }
    }

    CoreGroup {
        path: "event/default"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Core.palette.face
        }

        Shield {}

        Column {
            anchors.centerIn: parent
            width: 860
            spacing: 50

            Sprite {
                name: "event_icon_none"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 300
            }

            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Core.caption("EVENT_TITLE").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 84
            }

            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Core.caption("EVENT_NONE").text
                color: Core.palette.inkSoft
                font.pixelSize: 54
            }
        }
    }
}
