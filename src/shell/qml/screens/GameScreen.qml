// The game screen: the top bar (mine counter, smiley, clock), home, flag mode, coins, statistics
// and new game, the board in its scrolling view with the home board's prompt over it while home
// shows, and the booster bar with its toast.
import QtQuick
import Sapper

Item {
    id: screen

    readonly property ElementProxy zoom: Core.element("game/board/zoom")
    readonly property ElementProxy bars: Core.element("game/panel")

    Bevel {
        id: topBar

        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12
        visible: screen.bars.active

        Counter {
            id: mines

            path: "game/topbar/mineText"
            x: 44
            width: 270
            height: 140
            anchors.verticalCenter: parent.verticalCenter

            CoreRect {
                path: "game/topbar/tooManyFlags"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -18
                width: 52
                height: 52
                radius: 26
                color: Core.palette.alert
                border.color: Core.palette.inkLight
                border.width: 5

                Text {
                    anchors.centerIn: parent
                    text: Core.caption("GAME_TOOMANYFLAGS").text
                    color: Core.palette.inkLight
                    font.bold: true
                    font.pixelSize: 38
                }
            }
        }

        CoreButton {
            id: smiley

            path: "game/topbar/smiley"
            action: "GameUI.SmileyRestart"
            sprite: element.sprite
            iconScale: 0.8
            width: 170
            height: 170
            anchors.centerIn: parent
        }

        Counter {
            path: "game/topbar/clock"
            x: parent.width - width - 44
            width: 270
            height: 140
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Item {
        id: controls

        x: 30
        y: 330
        width: 1020
        height: 150
        visible: screen.bars.active

        CoreButton {
            path: "game/button/back"
            action: "GameUI.GoGameToMenu"
            sprite: "home"
            width: 150
            height: 150
        }

        CoreButton {
            path: "game/topbar/flagOff"
            x: 180
            action: "GameUI.FlagToggle"
            sprite: "flag"
            width: 150
            height: 150
        }

        CoreButton {
            path: "game/topbar/flagOn"
            x: 180
            action: "GameUI.FlagToggle"
            sprite: "flag"
            width: 150
            height: 150

            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                color: Core.palette.clear
                border.color: Core.palette.flagModeRing
                border.width: 10
            }
        }

        CoinCounter {
            path: "game/coins"
            x: 370
            anchors.verticalCenter: parent.verticalCenter
        }

        DialogButton {
            objectName: "game/button/stats"
            action: "GameUI.GoHomeToStats"
            sprite: "stats"
            anchors.right: parent.right
            anchors.rightMargin: 180
            width: 150
            height: 150
        }

        CoreButton {
            path: "game/button/newGame"
            action: "GameUI.NewGame"
            sprite: "newgame"
            anchors.right: parent.right
            width: 150
            height: 150
        }
    }

    Bevel {
        id: frame

        // The frame hugs a board that needs less than the whole area below the bar.
        readonly property real areaWidth: 1020 - 2 * edge
        readonly property real areaHeight: 1170 - 2 * edge

        x: 30
        y: 510
        width: 1020
        height: Math.min(1170, board.implicitHeight * viewport.scaleNow + 2 * edge)
        sunken: true
        edge: 12
        face: Core.palette.faceShade

        Flickable {
            id: viewport

            // Small boards grow to fill the view; large ones keep tiles big enough to hit and scroll.
            readonly property real fit: board.implicitWidth > 0
                                        ? Math.min(frame.areaWidth / board.implicitWidth,
                                                   frame.areaHeight / board.implicitHeight) : 1
            readonly property real scaleNow: Math.min(1.5, Math.max(fit, 0.62)) * screen.zoom.scale.x

            objectName: "board/viewport"
            anchors.fill: parent
            anchors.margins: frame.edge
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: Math.max(width, board.implicitWidth * scaleNow)
            contentHeight: Math.max(height, board.implicitHeight * scaleNow)

            BoardView {
                id: board

                width: implicitWidth
                height: implicitHeight
                transformOrigin: Item.TopLeft
                scale: viewport.scaleNow
                x: (viewport.contentWidth - implicitWidth * scale) / 2
                y: (viewport.contentHeight - implicitHeight * scale) / 2
                dragging: viewport.dragging
            }
        }

        HomeOverlay {
            anchors.fill: viewport
        }
    }

    BoosterBar {
        x: 30
        y: 1705
        width: 1020
        height: 185
        visible: screen.bars.active
    }

    Toast {
        path: "game/toast/shop"
        sprite: "coin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1530
    }
}
