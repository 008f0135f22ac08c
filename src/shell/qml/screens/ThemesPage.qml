// The theme settings page: the eight themes, each showing its own tiles; the one in use ticked,
// the ones not owned yet locked with a word on where to get them.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    // Below the settings toast's bar, which heads the page and leads back.
    Rectangle {
        anchors.fill: page
        color: Core.palette.panel
    }

    Shield {
        anchors.fill: page
    }

    Flickable {
        id: page

        objectName: "settings/themes/list"
        y: 320
        width: parent.width
        height: parent.height - y
        clip: true
        contentHeight: list.height + 60
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list

            x: 30
            y: 30
            width: page.width - 60
            spacing: 20

            Repeater {
                model: ["Classic", "Modern", "Night", "Blue", "Sepia", "Meadow", "Halloween", "Retro"]

                Item {
                    id: row

                    required property string modelData
                    readonly property ElementProxy tick: Core.element("settings/themes/" + modelData + "/tick")
                    readonly property bool locked: Core.element("settings/themes/" + modelData + "/lock").active

                    objectName: "settings/themes/row/" + modelData
                    width: list.width
                    height: 190

                    ChoiceBevel {
                        anchors.fill: parent
                        chosen: row.tick.active
                    }

                    Sprite {
                        id: preview

                        name: row.modelData
                        x: 30
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        height: 140
                        opacity: row.locked ? 0.45 : 1
                    }

                    Column {
                        anchors.left: preview.right
                        anchors.leftMargin: 36
                        anchors.right: mark.left
                        anchors.rightMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Caption {
                            width: parent.width
                            fontSizeMode: Text.HorizontalFit
                            text: Core.caption("THEME_" + row.modelData.toUpperCase()).text
                            color: row.locked ? Core.palette.inkTab
                                              : row.tick.active ? Core.palette.inkChosen : Core.palette.ink
                            bold: true
                            font.pixelSize: 58
                        }

                        Caption {
                            visible: row.locked
                            width: parent.width
                            fontSizeMode: Text.HorizontalFit
                            text: Core.caption("THEMES_LOCKED").text
                            color: Core.palette.inkSoft
                            font.pixelSize: 40
                        }
                    }

                    Sprite {
                        id: mark

                        objectName: row.tick.path
                        name: row.locked ? "lock" : "tick"
                        visible: row.locked || row.tick.active
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 110
                        height: 110
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: !row.locked && !row.tick.active
                        onClicked: Core.invoke("ThemerManager.SettingsTheme", row.modelData)
                    }
                }
            }
        }
    }
}
