// The game screen's bottom bar: the hint, bullseye and skip buttons, the hint button wiggling
// while core nudges the player towards it.
import QtQuick
import Sapper

Bevel {
    id: bar

    readonly property ElementProxy nudge: Core.element("game/boosters/hint/nudge")
    // The buttons, for what points at them.
    readonly property alias hint: hint
    readonly property alias bullseye: bullseye
    readonly property alias skip: skip

    edge: 12

    Row {
        anchors.centerIn: parent
        spacing: 40

        BoosterButton {
            id: hint

            booster: "hint"
            action: "Board.HintButton"
            transformOrigin: Item.Bottom

            SequentialAnimation on rotation {
                running: bar.nudge.active
                loops: Animation.Infinite
                onRunningChanged: if (!running) hint.rotation = 0
                NumberAnimation { to: -7; duration: 90 }
                NumberAnimation { to: 7; duration: 180 }
                NumberAnimation { to: -7; duration: 180 }
                NumberAnimation { to: 0; duration: 90 }
                PauseAnimation { duration: 900 }
            }
        }

        BoosterButton {
            id: bullseye

            booster: "bullseye"
            action: "Board.BullseyeButton"
        }

        BoosterButton {
            id: skip

            booster: "skip"
            action: "Board.SkipButton"
        }
    }
}
