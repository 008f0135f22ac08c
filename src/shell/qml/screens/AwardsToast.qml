// The awards page: a tab of monthly trophies, newest first in rows of three under year labels,
// scrolled where core says, and a tab of the event medals with their counts.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: toast

    readonly property ElementProxy page: Core.element("awards/page")
    readonly property ElementProxy scroll: Core.element("awards/collection/scroll")

    objectName: page.path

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

        Trophy {
            x: 50
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
            colour: Core.palette.gold
        }
        Caption {
            objectName: "awards/title"
            x: 220
            anchors.verticalCenter: parent.verticalCenter
            text: Core.caption("AWARDS_TITLE").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }
        DialogButton {
            objectName: "awards/close"
            action: "GameUI.GoAwardsToHome"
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
        spacing: 20

        Repeater {
            model: [{"key": "AWARDS_TROPHIES", "mark": "awards/tab/collection/on",
                     "action": "AwardManager.DailyAwards"},
                    {"key": "AWARDS_MEDALS", "mark": "awards/tab/events/on",
                     "action": "AwardManager.EventAwards"}]
            Item {
                required property var modelData
                readonly property bool on: Core.element(modelData.mark).active

                objectName: modelData.action
                width: 500
                height: 140

                ChoiceBevel {
                    anchors.fill: parent
                    chosen: parent.on
                }
                Caption {
                    anchors.fill: parent
                    anchors.margins: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    text: Core.caption(parent.modelData.key).text
                    color: parent.on ? Core.palette.inkChosen : Core.palette.inkTab
                    bold: parent.on
                    font.pixelSize: 52
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Core.invoke(parent.modelData.action)
                }
            }
        }
    }

    Bevel {
        id: sheet

        x: 30
        y: 510
        width: 1020
        height: 1340
        edge: 12

        Flickable {
            id: collection

            objectName: "awards/collection"
            anchors.fill: parent
            anchors.margins: 24
            clip: true
            visible: Core.element("awards/dailyTab").active && Core.element("awards/collection").active
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds

            // Core's position: 1 is the top, 0 the bottom.
            function follow() {
                contentY = Math.max(0, (1 - toast.scroll.fill) * (contentHeight - height));
            }
            onContentHeightChanged: follow()
            Connections {
                target: toast.scroll
                function onFillChanged() { collection.follow(); }
            }

            Column {
                id: rows

                width: parent.width
                Repeater {
                    // The rows core grows as months pass; counted again each time the page opens.
                    model: toast.page.active ? Core.count("awards/collection/row/") : 0
                    Column {
                        id: row

                        required property int index
                        readonly property string path: "awards/collection/row/" + index
                        readonly property ElementProxy year: Core.element(path + "/year")
                        readonly property ElementProxy element: Core.element(path)

                        width: rows.width
                        visible: element.active
                        opacity: element.alpha
                        scale: element.scale.x

                        Row {
                            Repeater {
                                model: 3
                                MonthTile {
                                    required property int index
                                    path: row.path + "/tile/" + index
                                    width: rows.width / 3
                                    height: 290
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 4
                            color: Core.palette.faceShade
                        }
                        Caption {
                            width: parent.width
                            height: row.year.active ? 100 : 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            visible: row.year.active
                            text: row.year.text
                            color: Core.palette.inkSoft
                            bold: true
                            font.pixelSize: 56
                        }
                    }
                }
            }

            // A won month's trophy particles, scrolled with the tiles.
            EffectLayer {
                objectName: "fx/awards"
                name: "awards"
                anchors.fill: rows
            }
        }

        Column {
            objectName: "awards/medals"
            anchors.centerIn: parent
            spacing: 60
            visible: Core.element("awards/medals").active

            Repeater {
                model: [{"key": "AWARDS_GOLD", "path": "awards/medals/gold"},
                        {"key": "AWARDS_SILVER", "path": "awards/medals/silver"},
                        {"key": "AWARDS_BRONZE", "path": "awards/medals/bronze"}]
                Row {
                    required property var modelData
                    readonly property ElementProxy count: Core.element(modelData.path)
                    spacing: 40

                    Rectangle {
                        width: 200
                        height: 200
                        radius: 100
                        color: parent.count.color
                        border.width: 14
                        border.color: Qt.darker(parent.count.color, 1.25)
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 420
                        fontSizeMode: Text.HorizontalFit
                        text: Core.caption(parent.modelData.key).text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 64
                    }
                    Caption {
                        objectName: parent.modelData.path
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.count.text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 72
                    }
                }
            }
        }
    }
}
