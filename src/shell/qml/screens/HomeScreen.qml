// The home screen: the row of three pages (daily calendar, home, events) that core slides
// between, the home page's bar with the coin balance, the shop, the statistics and the new-game
// buttons around the waiting board, today's daily tile under it, and the tab bar; a sideways drag over a side page, or over
// the waiting board, swipes between pages.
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
                        action: "GameUI.NewGame"
                        sprite: "newgame"
                        width: 170
                        height: 170
                    }
                }
            }

            CoinCounter {
                path: "home/coins"
                action: "GameUI.GoHomeToShop"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 350
                width: 360
            }

            DailyTile {
                x: 30
                y: 1560
            }
        }

        // The side pages, each a screen to the left or right of home, over a page's ground.
        Repeater {
            model: home.mounts ? home.mounts.pages : []

            delegate: Panel {
                required property var modelData

                path: modelData.path
                source: modelData.file
                width: home.width
                height: home.height - tabBar.height

                Rectangle {
                    anchors.fill: parent
                    z: -1
                    color: Core.palette.backdrop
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
