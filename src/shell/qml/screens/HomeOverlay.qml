// The waiting home board: core's tap-to-start prompt, or the tap-to-continue prompt with the
// saved game's difficulty and time; a tap anywhere on the board starts or continues it, a
// sideways drag over it swipes to a side page.
import QtQuick
import Sapper

Item {
    id: overlay

    readonly property ElementProxy panel: Core.element("home/panel")
    readonly property ElementProxy window: Core.element("home/board")
    readonly property ElementProxy difficulty: Core.element("home/board/difficulty")

    // Past this, a press that moved is a swipe rather than a tap.
    readonly property real dragThreshold: 40

    objectName: window.path
    visible: panel.active && window.active

    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.35
    }

    Bevel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 760)
        height: prompt.height + 100
        edge: 14

        // A prompt longer than the panel in some language shrinks to its width.
        Column {
            id: prompt

            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 24

            Sprite {
                name: "play"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 190
                height: 190
            }

            CoreText {
                path: "home/board/tapToStart"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                color: Core.palette.ink
                bold: true
                font.pixelSize: 64
            }

            CoreGroup {
                id: continuePrompt

                path: "home/board/tapToContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                width: continueColumn.width
                height: continueColumn.height

                Column {
                    id: continueColumn

                    width: prompt.width
                    spacing: 20

                    Caption {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        text: continuePrompt.element.text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 64
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 30

                        Caption {
                            objectName: overlay.difficulty.path
                            anchors.verticalCenter: parent.verticalCenter
                            text: overlay.difficulty.text
                            color: Core.palette.inkChosen
                            bold: true
                            font.pixelSize: 52
                        }

                        Counter {
                            path: "home/board/time"
                            fontScale: 2.2
                            width: 280
                            height: 110
                        }
                    }
                }
            }
        }
    }

    // A tap starts the board; a sideways drag swipes to the next page instead.
    MouseArea {
        property real startX: 0

        anchors.fill: parent
        onPressed: mouse => startX = mouse.x
        onReleased: mouse => {
            const dx = mouse.x - startX;
            if (Math.abs(dx) < overlay.dragThreshold) Core.invoke("GameUI.TapToStart");
            else Core.invoke("Tabs.Swipe", dx / 1080);
        }
    }
}
