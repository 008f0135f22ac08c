// The local kit's rewarded video: a sponsored clip over the whole window with its countdown,
// progress bar and close button; it takes every press while it plays. Its stage is the canvas's
// width and the window's whole height, at the canvas's scale.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Rectangle {
    id: player

    readonly property ElementProxy element: Core.element("kit/video")
    readonly property ElementProxy progress: Core.element("kit/video/progress")
    // The canvas's own scale, the player filling the window as the canvas fits it.
    readonly property real stageScale: Math.min(width / 1080, height / 1920)

    objectName: element.path
    visible: element.active
    color: Core.palette.panel

    Shield {}

    Item {
        id: stage

        width: 1080
        height: player.height / player.stageScale
        x: (player.width - width * scale) / 2
        scale: player.stageScale
        transformOrigin: Item.TopLeft

        // The clip itself: the game's own pictures drifting across, a little motion to watch.
        Item {
            id: clip

            anchors.fill: parent
            clip: true

            Repeater {
                model: ["coin", "gift", "hint", "bullseye", "skip", "coin", "gift", "hint"]

                Sprite {
                    required property int index
                    required property string modelData

                    name: modelData
                    width: 260
                    height: 260
                    opacity: 0.85
                    x: (index % 4) * 270 + 10
                    y: (clip.height - 780) / 2 + Math.floor(index / 4) * 520
                       + 140 * Math.sin(player.progress.fill * 6.283 + index)
                    rotation: 360 * player.progress.fill * (index % 2 ? 1 : -1)
                }
            }
        }

        CoreText {
            path: "kit/video/title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            color: Core.palette.panelInk
            bold: true
            font.pixelSize: 56
        }

        CoreText {
            path: "kit/video/countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: bar.top
            anchors.bottomMargin: 40
            color: Core.palette.gold
            bold: true
            font.pixelSize: 64
        }

        Rectangle {
            id: bar

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 160
            width: parent.width - 160
            height: 30
            radius: 15
            color: Core.palette.faceShade

            Rectangle {
                objectName: player.progress.path
                width: parent.width * Math.max(0, Math.min(1, player.progress.fill))
                height: parent.height
                radius: parent.radius
                color: Core.palette.gold
            }
        }

        BevelButton {
            objectName: "kit/video/close"
            action: "Video.Close"
            sprite: "close"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 40
            width: 120
            height: 120
        }
    }
}
