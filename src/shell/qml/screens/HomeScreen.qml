// The home screen: the row of three pages (daily calendar, home, events) that core slides
// between, the home page's bar with the coin balance, the shop, the statistics and the new-game
// buttons around the waiting board, today's daily tile under it, and the tab bar; a sideways drag over a side page, or over
// the waiting board, swipes between pages.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: home

    readonly property ElementProxy panel: Core.element("home/panel")
    readonly property ElementProxy row: Core.element("home/row")
    // How far a finger has dragged the row, until core takes the swipe.
    property real swipe: 0
    property Mounts mounts

    objectName: panel.path
    visible: panel.active

    Item {
        id: rowItem

        objectName: home.row.path
        x: home.row.position.x + home.swipe
        width: parent.width
        height: parent.height
        opacity: home.row.alpha

        Panel {
            path: "home/page/home"
            width: home.width
            height: home.height

            Bevel {
                x: 30
                y: 70
                width: 1020
                height: 230
                edge: 12

                Row {
                    x: 44
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 24

                    Sprite {
                        name: Core.element("home/emblem/mine").sprite
                        width: 150
                        height: 150
                    }

                    Sprite {
                        name: Core.element("home/emblem/flag").sprite
                        width: 150
                        height: 150
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 44
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 30

                    DialogButton {
                        objectName: "home/button/shop"
                        action: "GameUI.GoHomeToShop"
                        sprite: "shop"
                        width: 170
                        height: 170
                    }

                    DialogButton {
                        objectName: "home/button/stats"
                        action: "GameUI.GoHomeToStats"
                        sprite: "stats"
                        width: 170
                        height: 170
                    }

                    DialogButton {
                        objectName: "home/button/newGame"
                        action: "DialogManager.NewGame"
                        sprite: "newgame"
                        width: 170
                        height: 170
                    }
                }
            }

            DialogButton {
                objectName: "home/button/help"
                action: "HelpDialog.Show"
                sprite: "help"
                x: 40
                y: 1590
                width: 120
                height: 120
            }

            // The window the waiting board is fitted into, between the coins and the version.
            Item {
                objectName: "home/window"
                x: 60
                y: 470
                width: 960
                height: 1160
            }

            CoinCounter {
                path: "home/coins"
                action: "GameUI.GoHomeToShop"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 350
                width: 360
            }

            CoreButton {
                path: "home/button/settings"
                action: "GameUI.GoHomeToSettings"
                sprite: "settings"
                anchors.right: parent.right
                anchors.rightMargin: 40
                y: 330
                width: 150
                height: 150
            }

            // Today's tile shares the row above the tab bar with the help and event buttons.
            DailyTile {
                x: 180
                anchors.bottom: parent.bottom
                anchors.bottomMargin: tabBar.height + 14
            }

            HomeEventButton {
                anchors.right: parent.right
                anchors.rightMargin: 40
                anchors.bottom: parent.bottom
                anchors.bottomMargin: tabBar.height + 14
            }
        }

        // The side pages, each a screen to the left or right of home, over a page's ground.
        Repeater {
            model: ["home/page/calendar", "home/page/collection", "home/page/events"]

            delegate: Panel {
                required property string modelData

                path: modelData
                source: home.mounts ? home.mounts.fileFor(home.mounts.pages, modelData) : ""
                width: home.width
                height: home.height - tabBar.height

                // The ground the home page stands on.
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    color: Core.element("loading/background").color
                }

                // Under the page's own controls, which take their presses first.
                DragHandler {
                    target: null
                    yAxis.enabled: false
                    onTranslationChanged: if (active) home.swipe = translation.x
                    onActiveChanged: {
                        if (active) return;
                        Core.invoke("Tabs.Swipe", home.swipe / home.width);
                        home.swipe = 0;
                    }
                }
            }
        }
    }

    TabBar {
        id: tabBar

        y: parent.height - height
        width: parent.width
        height: 200
    }
}
