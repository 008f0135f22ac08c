// The tap-to-multiply panel: the star burst and its praise, a needle swinging over four zones as
// core swings it, the amount the multiply button offers, the plain take, and the coin counter the
// coins fly into.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: bar

    readonly property ElementProxy panel: Core.element("tapToMultiply/panel")
    readonly property ElementProxy dial: Core.element("tapToMultiply/dial")
    readonly property ElementProxy holder: Core.element("tapToMultiply/dialHolder")
    readonly property ElementProxy buttons: Core.element("tapToMultiply/buttons")
    readonly property ElementProxy burst: Core.element("tapToMultiply/starBurst")
    // The zones' boundaries and labels, left to right, as the needle's angle names them (0 up,
    // negative to the right).
    readonly property var bounds: [90, 28, -28, -64, -90]
    readonly property var labels: ["x1.5", "x2", "x2.5", "x3"]

    objectName: panel.path
    visible: panel.active
    opacity: panel.alpha

    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.85
    }

    Shield {}

    Bevel {
        x: 60
        y: 560
        width: 960
        height: 1220
        edge: 14
    }

    // Core's star burst: rising into place as it grows, then fading, its rays turning.
    Item {
        objectName: bar.burst.path
        x: 540 - width / 2
        y: 170 + bar.burst.position.y
        width: 900
        height: 420
        visible: bar.burst.active
        opacity: bar.burst.alpha
        scale: bar.burst.scale.x

        Sprite {
            name: "rays"
            anchors.centerIn: parent
            width: 900
            height: 900
            opacity: 0.6
            rotation: Core.element(bar.burst.path + "/ray").rotation
        }

        Caption {
            anchors.centerIn: parent
            text: Core.caption("TAP_TITLE").text
            color: Core.palette.gold
            style: Text.Outline
            styleColor: Core.palette.ink
            bold: true
            font.pixelSize: 130
        }
    }

    CoreGroup {
        path: "tapToMultiply/currentCoins"
        x: 540 - width / 2
        y: 40
        width: 360
        height: 110

        // Where the coins fly to, pulsing as each arrives.
        Item {
            readonly property ElementProxy holder: Core.element("tapToMultiply/coinHolder")

            objectName: holder.path
            anchors.fill: parent
            scale: holder.scale.x

            CoinCounter {
                path: "tapToMultiply/coins"
                anchors.fill: parent
            }
        }
    }

    Item {
        objectName: bar.holder.path
        x: 540 - width / 2
        y: 640
        width: 860
        height: 500
        visible: bar.holder.active
        scale: bar.holder.scale.x

        Canvas {
            id: face

            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d");
                const cx = width / 2, cy = height - 40, r = height - 70;
                const colours = Core.palette.confetti;
                ctx.reset();
                for (let i = 0; i < 4; ++i) {
                    // A needle angle a lies at canvas angle -90 - a degrees.
                    const from = (-90 - bar.bounds[i]) * Math.PI / 180;
                    const to = (-90 - bar.bounds[i + 1]) * Math.PI / 180;
                    ctx.beginPath();
                    ctx.moveTo(cx, cy);
                    ctx.arc(cx, cy, r, from, to);
                    ctx.closePath();
                    // Green to red as the multiplier grows.
                    ctx.fillStyle = colours[[2, 3, 1, 0][i] % colours.length];
                    ctx.fill();
                    ctx.lineWidth = 8;
                    ctx.strokeStyle = Core.palette.faceLit;
                    ctx.stroke();
                }
            }
        }

        Repeater {
            model: 4

            Item {
                id: zone

                required property int index
                readonly property real middle: (bar.bounds[index] + bar.bounds[index + 1]) / 2

                x: parent.width / 2
                y: parent.height - 40
                rotation: -middle

                Caption {
                    x: -width / 2
                    y: -370
                    text: bar.labels[zone.index]
                    color: Core.palette.inkLight
                    style: Text.Outline
                    styleColor: Core.palette.ink
                    bold: true
                    font.pixelSize: 64
                }
            }
        }

        // The needle, turning about its foot.
        Item {
            objectName: bar.dial.path
            x: parent.width / 2
            y: parent.height - 40
            rotation: -bar.dial.rotation

            Rectangle {
                x: -14
                y: -430
                width: 28
                height: 440
                radius: 14
                color: Core.palette.ink
            }
        }

        Rectangle {
            x: parent.width / 2 - width / 2
            y: parent.height - 40 - height / 2
            width: 90
            height: 90
            radius: 45
            color: Core.palette.face
            border.color: Core.palette.ink
            border.width: 8
        }
    }

    CoreGroup {
        path: "tapToMultiply/currentPrize"
        x: 0
        y: 1190
        width: parent.width
        height: 120

        CoreText {
            path: "tapToMultiply/coinsWon"
            anchors.centerIn: parent
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }
    }

    Column {
        objectName: bar.buttons.path
        x: 540 - width / 2
        y: 1360 + bar.buttons.position.y
        width: 720
        spacing: 40
        opacity: bar.buttons.alpha
        scale: bar.buttons.scale.x

        BevelButton {
            objectName: "tapToMultiply/multiplyButton"
            action: "TapToMultiplyManager.MultiplyButton"
            live: bar.buttons.interactable
            width: parent.width
            height: 190

            Row {
                anchors.centerIn: parent
                spacing: 30

                Sprite {
                    name: "play"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 100
                }

                Sprite {
                    name: "coin"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 100
                }

                CoreText {
                    path: "tapToMultiply/multiplyAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 90
                }
            }
        }

        BevelButton {
            objectName: "tapToMultiply/takeButton"
            action: "TapToMultiplyManager.TakeCoinsButton"
            live: bar.buttons.interactable
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 140

            Caption {
                anchors.centerIn: parent
                text: Core.caption("TAP_TAKE").text
                color: Core.palette.inkSoft
                bold: true
                font.pixelSize: 56
            }
        }
    }
}
