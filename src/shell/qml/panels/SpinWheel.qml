// The prize wheel over a win dialog: eight segments turning as core turns them under a fixed
// pointer, the title, the multiplied amount, the spin and claim buttons, and the confirmation
// that stands between the close cross and a prize left behind.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: wheel

    readonly property ElementProxy panel: Core.element("spinWheel/panel")
    readonly property ElementProxy backdrop: Core.element("spinWheel/backdrop")
    readonly property ElementProxy spinner: Core.element("spinWheel/spinner")
    readonly property ElementProxy turning: Core.element("spinWheel/spinner/turning")
    readonly property ElementProxy collect: Core.element("spinWheel/collect")
    // Where core's segment i rests under the pointer: the wheel turned by this many degrees.
    readonly property var restAngles: [22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5]

    objectName: panel.path
    visible: panel.active || backdrop.active

    Rectangle {
        anchors.fill: parent
        visible: wheel.backdrop.active
        color: Core.palette.dim
        opacity: 0.7
    }

    Shield {}

    Item {
        anchors.fill: parent
        visible: wheel.panel.active
        opacity: wheel.panel.alpha

        CoreGroup {
            path: "spinWheel/bg"
            x: 60
            y: 230
            width: 960
            height: 1460

            Bevel {
                anchors.fill: parent
                edge: 14
            }
        }

        CoreGroup {
            path: "spinWheel/titleHolder"
            x: 100
            y: 290
            width: 880
            height: 150
            opacity: element.alpha
            scale: element.scale.x

            CoreText {
                path: "spinWheel/title"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                color: Core.palette.ink
                bold: true
                font.pixelSize: 84
            }
        }

        CoreGroup {
            path: "spinWheel/cross"
            x: 860
            y: 180
            width: 170
            height: 170

            DialogButton {
                objectName: "spinWheel/close"
                action: "SpinToWin.HidePanel"
                sprite: "close"
                anchors.fill: parent
            }
        }

        Item {
            id: dial

            objectName: wheel.spinner.path
            x: 540 - width / 2
            y: 480
            width: 820
            height: 820
            visible: wheel.spinner.active
            scale: wheel.spinner.scale.x

            Item {
                id: face

                anchors.fill: parent
                rotation: wheel.turning.rotation

                Canvas {
                    anchors.fill: parent
                    // Painted once; the item turns, the picture does not change.
                    renderStrategy: Canvas.Cooperative
                    onPaint: {
                        const ctx = getContext("2d");
                        const r = width / 2;
                        const colours = Core.palette.confetti;
                        ctx.reset();
                        for (let i = 0; i < 8; ++i) {
                            // Canvas angles run clockwise from the right; the pointer is up.
                            const centre = (-wheel.restAngles[i] - 90) * Math.PI / 180;
                            ctx.beginPath();
                            ctx.moveTo(r, r);
                            ctx.arc(r, r, r - 12, centre - Math.PI / 8, centre + Math.PI / 8);
                            ctx.closePath();
                            ctx.fillStyle = colours[i % colours.length];
                            ctx.fill();
                            ctx.lineWidth = 6;
                            ctx.strokeStyle = Core.palette.faceLit;
                            ctx.stroke();
                        }
                        ctx.beginPath();
                        ctx.arc(r, r, r - 8, 0, 2 * Math.PI);
                        ctx.lineWidth = 16;
                        ctx.strokeStyle = Core.palette.faceShade;
                        ctx.stroke();
                    }
                }

                Repeater {
                    model: 8

                    Item {
                        id: segment

                        required property int index

                        anchors.fill: parent
                        rotation: -wheel.restAngles[index]

                        Rectangle {
                            x: parent.width / 2 - width / 2
                            y: 70
                            width: 200
                            height: 110
                            radius: 24
                            color: Core.palette.panel
                            opacity: 0.85

                            CoreText {
                                path: "spinWheel/segment/" + segment.index
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: Core.palette.gold
                                bold: true
                                font.pixelSize: 64
                            }
                        }
                    }
                }
            }

            Rectangle {
                anchors.centerIn: parent
                width: 150
                height: 150
                radius: width / 2
                color: Core.palette.face
                border.color: Core.palette.faceShade
                border.width: 10

                Sprite {
                    name: "coin"
                    anchors.centerIn: parent
                    width: 100
                    height: 100
                }
            }

            // The pointer over the top of the wheel.
            Canvas {
                x: parent.width / 2 - width / 2
                y: -40
                width: 110
                height: 130
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.beginPath();
                    ctx.moveTo(0, 0);
                    ctx.lineTo(width, 0);
                    ctx.lineTo(width / 2, height);
                    ctx.closePath();
                    ctx.fillStyle = Core.palette.alert;
                    ctx.fill();
                    ctx.lineWidth = 6;
                    ctx.strokeStyle = Core.palette.faceLit;
                    ctx.stroke();
                }
            }
        }

        Item {
            objectName: wheel.collect.path
            x: 0
            y: 1330 + wheel.collect.position.y
            width: parent.width
            height: 330

            CoinCounter {
                path: "spinWheel/coins"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
            }

            CoreButton {
                path: "spinWheel/spinButton"
                action: "SpinToWin.Spin"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                width: 520
                height: 170
                scale: element.scale.x

                Caption {
                    anchors.centerIn: parent
                    text: Core.caption("SPIN_BUTTON").text
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 70
                }
            }

            CoreButton {
                path: "spinWheel/claimButton"
                action: "SpinToWin.Collect"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                width: 520
                height: 170
                scale: element.scale.x

                Row {
                    anchors.centerIn: parent
                    spacing: 24

                    Sprite {
                        name: "play"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        height: 90
                    }

                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Core.caption("SPIN_CLAIM").text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 70
                    }
                }
            }
        }

        Item {
            id: confirmation

            readonly property ElementProxy confirm: Core.element("spinWheel/confirm")
            readonly property ElementProxy second: Core.element("spinWheel/confirm/claimText")

            objectName: confirm.path
            anchors.fill: parent
            visible: confirm.active

            Rectangle {
                anchors.fill: parent
                color: Core.palette.dim
                opacity: 0.5
            }

            Shield {}

            Bevel {
                anchors.centerIn: parent
                width: 860
                height: 480
                edge: 14
                scale: confirmation.confirm.scale.x

                Caption {
                    x: 50
                    y: 50
                    width: parent.width - 100
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Core.caption("SPIN_EXIT").text
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 60
                }

                DialogButton {
                    objectName: "spinWheel/confirm/close"
                    action: "SpinToWin.ClosePopupButton"
                    x: 40
                    y: parent.height - height - 50

                    Caption {
                        anchors.centerIn: parent
                        text: Core.caption("SPIN_LEAVE").text
                        color: Core.palette.inkDanger
                        bold: true
                        font.pixelSize: 56
                    }
                }

                DialogButton {
                    objectName: "spinWheel/confirm/claim"
                    action: "SpinToWin.ClaimPopupButton"
                    x: parent.width - width - 50
                    y: parent.height - height - 50

                    Caption {
                        anchors.centerIn: parent
                        text: Core.caption(confirmation.second.text).text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 56
                    }
                }
            }
        }
    }
}
