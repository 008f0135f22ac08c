// The game screen: the top bar (mine counter, smiley, clock), home, settings, flag mode, coins,
// statistics, help and new game, the board in its scrolling view with the home board's prompt over
// it while home shows, the booster bar, and the first games' onboarding over them all.
import QtQuick
import Sapper

Item {
    id: screen

    readonly property ElementProxy zoom: Core.element("game/board/zoom")
    readonly property ElementProxy view: Core.element("game/board/view")
    readonly property ElementProxy content: Core.element("game/board/content")
    readonly property ElementProxy bars: Core.element("game/panel")
    // How far the home row has moved the board's panel off the home page, and the board's scale
    // and shift into the home page's window.
    property real homeShift: 0
    readonly property ElementProxy homeScale: Core.element("home/board/scale")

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

                Caption {
                    anchors.centerIn: parent
                    text: Core.caption("GAME_TOOMANYFLAGS").text
                    color: Core.palette.inkLight
                    bold: true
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

        // The clock, or in its place the time frozen at a loss while a second chance's video plays.
        Repeater {
            model: ["game/topbar/clock", "game/topbar/fakeTime"]

            Counter {
                required property string modelData

                path: modelData
                x: parent.width - width - 44
                width: 270
                height: 140
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // Home, settings and flag mode on the left, the coins between, statistics, help and new game
    // on the right.
    Item {
        id: controls

        readonly property int button: 110
        readonly property int gap: 6

        x: 30
        y: 350
        width: 1020
        height: button
        visible: screen.bars.active

        CoreButton {
            id: back

            path: "game/button/back"
            action: "GameUI.GoGameToMenu"
            sprite: element.sprite
            width: controls.button
            height: controls.button
        }

        CoreButton {
            path: "game/button/settings"
            x: controls.button + controls.gap
            action: "GameUI.GoGameToSettings"
            sprite: "settings"
            width: controls.button
            height: controls.button
        }

        CoreButton {
            id: flagOff

            path: "game/topbar/flagOff"
            x: 2 * (controls.button + controls.gap)
            action: "GameUI.FlagToggle"
            sprite: element.sprite
            width: controls.button
            height: controls.button
        }

        CoreButton {
            id: flagOn

            path: "game/topbar/flagOn"
            x: 2 * (controls.button + controls.gap)
            action: "GameUI.FlagToggle"
            sprite: element.sprite
            width: controls.button
            height: controls.button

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
            action: "GameUI.GoHomeToShop"
            x: 3 * (controls.button + controls.gap) + 5
            width: parent.width - x - 3 * (controls.button + controls.gap) - 5
            anchors.verticalCenter: parent.verticalCenter
        }

        DialogButton {
            objectName: "game/button/stats"
            action: "GameUI.GoHomeToStats"
            sprite: "stats"
            anchors.right: parent.right
            anchors.rightMargin: 2 * (controls.button + controls.gap)
            width: controls.button
            height: controls.button
        }

        CoreButton {
            id: help

            path: "game/button/info"
            action: "HelpDialog.Show"
            sprite: "help"
            anchors.right: parent.right
            anchors.rightMargin: controls.button + controls.gap
            width: controls.button
            height: controls.button
        }

        CoreButton {
            path: "game/button/newGame"
            action: "GameUI.GoGameToNewGame"
            sprite: element.sprite
            anchors.right: parent.right
            width: controls.button
            height: controls.button
        }
    }

    // The area core fits the board into; the frame hugs the part of it the board takes.
    Item {
        id: area

        objectName: "board/area"
        x: 42
        y: 522
        width: 996
        height: 1146
    }

    Bevel {
        id: frame

        x: area.x + screen.view.position.x - edge + screen.homeShift
        y: area.y + screen.view.position.y - edge
        width: screen.view.size.width + 2 * edge
        height: screen.view.size.height + 2 * edge
        sunken: true
        edge: 12
        face: Core.palette.faceShade
        opacity: Core.element("game/board/frame").alpha
        transform: [
            Scale {
                origin.x: frame.width / 2
                origin.y: frame.height / 2
                xScale: screen.homeScale.scale.x
                yScale: screen.homeScale.scale.y
            },
            Translate {
                x: screen.homeScale.position.x
                y: screen.homeScale.position.y
            }
        ]

        // Core scrolls, zooms and shakes the board; this only shows it where core says.
        Item {
            id: viewport

            objectName: "board/viewport"
            anchors.fill: parent
            anchors.margins: frame.edge
            clip: true

            Item {
                id: content

                x: screen.content.position.x
                y: screen.content.position.y
                width: screen.zoom.size.width * screen.content.scale.x
                height: screen.zoom.size.height * screen.content.scale.y
                // The shake after a mine: the board's scale about the middle of what shows.
                transform: Scale {
                    origin.x: viewport.width / 2 - content.x
                    origin.y: viewport.height / 2 - content.y
                    xScale: screen.zoom.scale.x / screen.content.scale.x
                    yScale: screen.zoom.scale.y / screen.content.scale.y
                }

                BoardView {
                    id: board

                    width: implicitWidth
                    height: implicitHeight
                    transformOrigin: Item.TopLeft
                    scale: screen.content.scale.x
                    x: screen.zoom.position.x * scale
                    y: screen.zoom.position.y * scale

                    // Placed from the board area's centre, so it scales and scrolls with the tiles.
                    EffectLayer {
                        name: "board"
                        x: board.width / 2
                        y: board.height / 2
                    }
                }
            }
        }
    }

    // Over the board, and never narrower than its prompt, so a small board keeps it readable.
    HomeOverlay {
        transform: Translate {
            x: screen.homeScale.position.x
            y: screen.homeScale.position.y
        }
        width: Math.max(screen.view.size.width, 840)
        height: screen.view.size.height
        x: area.x + screen.view.position.x + (screen.view.size.width - width) / 2 + screen.homeShift
        y: area.y + screen.view.position.y
    }

    BoosterBar {
        id: boosters

        opacity: Core.element("game/bottomBar").alpha
        x: 30
        y: 1705
        width: 1020
        height: 185
        visible: screen.bars.active
    }

    OnboardingOverlay {
        anchors.fill: parent
        gameShows: screen.bars.active
        controls: ({
                flagMode: [flagOff, flagOn],
                bullseye: [boosters.bullseye],
                hint: [boosters.hint],
                smiley: [smiley],
                skip: [boosters.skip],
                help: [help],
                back: [back]
            })
    }
}
