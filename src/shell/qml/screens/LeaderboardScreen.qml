// The leaderboard view over the statistics: a tab per difficulty with core's choice, and that
// difficulty's best times ranked with the day each was set.
import QtQuick
import Sapper

Item {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    Shield {}

    Bevel {
        id: header

        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12

        Sprite {
            name: "stats"
            x: 50
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
        }

        Caption {
            x: 220
            width: 560
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption("LEADERBOARD_TITLE").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }

        DialogButton {
            objectName: "leaderboard/close"
            action: "LeaderboardScreen.Close"
            sprite: "close"
            anchors.right: parent.right
            anchors.rightMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
        }
    }

    Row {
        x: 30
        y: 340
        width: 1020
        spacing: 10

        Repeater {
            model: Core.count("leaderboard/tab/")

            Item {
                id: tab

                required property int index
                readonly property ElementProxy label: Core.element("leaderboard/tab/" + index)
                readonly property bool chosen: label.alpha === 1

                objectName: "leaderboard/tab/" + index
                width: (parent.width - 3 * 10) / 4
                height: 140

                ChoiceBevel {
                    anchors.fill: parent
                    chosen: tab.chosen
                }

                Caption {
                    anchors.fill: parent
                    anchors.margins: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    text: Core.caption(tab.label.text).text
                    color: tab.chosen ? Core.palette.inkChosen : Core.palette.inkTab
                    bold: tab.chosen
                    font.pixelSize: 48
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: Core.invoke("LeaderboardScreen.Tab", tab.index)
                }
            }
        }
    }

    Bevel {
        x: 30
        y: 510
        width: 1020
        height: 1340
        edge: 12

        Row {
            id: heading

            x: 40
            y: 30
            height: 90

            Caption {
                width: 160
                text: "#"
                color: Core.palette.inkSoft
                bold: true
                font.pixelSize: 50
            }

            Caption {
                width: 380
                text: Core.caption("COMMON_TIME").text
                color: Core.palette.inkSoft
                bold: true
                font.pixelSize: 50
            }

            Caption {
                width: 400
                text: Core.caption("LEADERBOARD_DATE").text
                color: Core.palette.inkSoft
                bold: true
                font.pixelSize: 50
            }
        }

        Column {
            x: 40
            y: heading.y + heading.height + 10
            width: parent.width - 80

            Repeater {
                model: Core.count("leaderboard/row/")

                CoreGroup {
                    id: row

                    required property int index

                    path: "leaderboard/row/" + index
                    width: parent.width
                    height: 118

                    Rectangle {
                        anchors.fill: parent
                        color: Core.palette.faceLit
                        opacity: row.index % 2 ? 0 : 0.5
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter

                        CoreText {
                            path: row.path + "/rank"
                            width: 160
                            color: Core.palette.ink
                            bold: true
                            font.pixelSize: 58
                        }

                        CoreText {
                            path: row.path + "/time"
                            width: 380
                            color: Core.palette.ink
                            font.pixelSize: 58
                        }

                        CoreText {
                            path: row.path + "/date"
                            width: 400
                            color: Core.palette.inkSoft
                            font.pixelSize: 50
                        }
                    }
                }
            }
        }

        CoreText {
            path: "leaderboard/empty"
            anchors.centerIn: parent
            text: Core.caption("LEADERBOARD_EMPTY").text
            color: Core.palette.inkSoft
            font.pixelSize: 60
        }
    }
}
