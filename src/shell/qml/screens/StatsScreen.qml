// The statistics screen over home or a game: a tab per difficulty with core's selection, the
// difficulty's figures, and a reset behind a confirmation.
import QtQuick
import Sapper

Item {
    id: screen

    readonly property ElementProxy panel: Core.element("toast/stats")

    objectName: panel.path
    visible: panel.active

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
            objectName: "stats/title"
            x: 220
            anchors.verticalCenter: parent.verticalCenter
            text: Core.caption("STATS_TITLE").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }

        DialogButton {
            objectName: "stats/close"
            action: "GameUI.GoStatsToHome"
            sprite: "close"
            anchors.right: parent.right
            anchors.rightMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
        }
    }

    Row {
        id: tabs

        x: 30
        y: 340
        width: 1020
        spacing: 10

        Repeater {
            // Core's tabs, each carrying its difficulty's label key.
            model: Core.count("stats/tab/")

            Item {
                id: tab

                required property int index
                readonly property ElementProxy label: Core.element("stats/tab/" + index)
                readonly property ElementProxy on: Core.element("stats/tab/" + index + "/on")

                objectName: "stats/tab/" + index
                // Five tabs and the four gaps between them share the row.
                width: (parent.width - 4 * 10) / 5
                height: 140

                ChoiceBevel {
                    anchors.fill: parent
                    chosen: tab.on.active
                }

                Caption {
                    anchors.fill: parent
                    anchors.margins: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    text: Core.caption(tab.label.text).text
                    color: tab.on.active ? Core.palette.inkChosen : Core.palette.inkTab
                    bold: tab.on.active
                    font.pixelSize: 44
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: Core.invoke("StatsManager.SetStats", tab.index)
                }
            }
        }
    }

    Bevel {
        id: figures

        x: 30
        y: 510
        width: 1020
        height: rows.height + 2 * 40
        edge: 12

        Column {
            id: rows

            x: 40
            y: 40
            width: parent.width - 80
            spacing: 16

            Repeater {
                // Core's rows, each carrying its caption's key, with its figure beneath.
                model: Core.count("stats/row/")

                InfoRow {
                    required property int index
                    readonly property ElementProxy label: Core.element("stats/row/" + index)

                    width: parent.width
                    opacity: label.alpha
                    scale: label.scale.x
                    caption: Core.caption(label.text).text
                    valuePath: "stats/row/" + index + "/value"
                }
            }
        }
    }

    DialogButton {
        objectName: "stats/reset"
        action: "GameUI.GoStatsDialog"
        x: 30
        y: figures.y + figures.height + 50
        width: 490
        height: 150

        Caption {
            anchors.centerIn: parent
            text: Core.caption("STATS_RESETBUTTON").text
            color: Core.palette.inkDanger
            bold: true
            font.pixelSize: 54
        }
    }

    CoreButton {
        path: "stats/button/leaderboard"
        action: "LeaderboardManager.DisplayDefaultLeaderboard"
        x: 560
        y: figures.y + figures.height + 50
        width: 490
        height: 150

        Caption {
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption("LEADERBOARD_TITLE").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 54
        }
    }

    DialogBox {
        path: "toast/stats/reset"
        title: Core.caption("STATS_RESET").text
        anchors.fill: parent

        Caption {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("STATS_RESETINFO").text
            color: Core.palette.ink
            font.pixelSize: 50
        }

        Item {
            width: parent.width
            height: 150

            DialogButton {
                sprite: "close"
                action: "GameUI.GoDialogStats"
                anchors.left: parent.left
            }

            DialogButton {
                sprite: "tick"
                action: "GameUI.GoDialogResetStats"
                anchors.right: parent.right
            }
        }
    }
}
