// The tutorial's staged board: the instruction, the 5 x 5 tiles in the theme's own faces with the
// covers core uncovers and flags, the hand, flashes, arrows and mine marks core places on it by
// cell, and the next and skip buttons. Tiles 1 and 2 take a long press, the others a tap.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: screen

    readonly property int tile: 150
    readonly property int gap: 6
    readonly property int columns: 5
    readonly property ElementProxy canvas: Core.element("page/tutorial/canvas")
    readonly property ElementProxy next: Core.element("page/tutorial/next")

    opacity: canvas.alpha

    function cellX(position) { return position.x * (tile + gap); }
    function cellY(position) { return position.y * (tile + gap); }
    function face(sprite) { return "image://tile/" + sprite + "/" + Core.palette.revision; }

    Rectangle {
        anchors.fill: parent
        color: Core.palette.backdrop
    }

    Shield {}

    Bevel {
        id: textBox

        x: 60
        y: 210
        width: parent.width - 120
        height: 380
        edge: 12

        Repeater {
            model: 9

            delegate: CoreText {
                required property int index

                path: "page/tutorial/text/" + index
                x: 40
                y: 30
                width: textBox.width - 80
                height: textBox.height - 60
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 30
                text: Core.caption("TUTORIAL_" + index).text
                color: Core.palette.ink
                font.pixelSize: 60
            }
        }
    }

    Bevel {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        y: 680
        width: board.width + 60
        height: board.height + 60
        edge: 14
        sunken: true

        Item {
            id: board

            x: 30
            y: 30
            width: screen.columns * screen.tile + (screen.columns - 1) * screen.gap
            height: width

            Repeater {
                model: 25

                delegate: Image {
                    required property int index
                    readonly property ElementProxy element: Core.element("page/tutorial/face/" + index)

                    x: screen.cellX(element.position)
                    y: screen.cellY(element.position)
                    width: screen.tile
                    height: screen.tile
                    sourceSize.width: screen.tile
                    sourceSize.height: screen.tile
                    source: screen.face(element.sprite)
                }
            }

            Repeater {
                model: 25

                delegate: Image {
                    required property int index
                    readonly property ElementProxy element: Core.element("page/tutorial/cover/" + index)

                    objectName: element.path
                    x: screen.cellX(element.position)
                    y: screen.cellY(element.position)
                    width: screen.tile
                    height: screen.tile
                    visible: element.active && element.alpha > 0
                    opacity: element.alpha
                    scale: element.scale.x
                    sourceSize.width: screen.tile
                    sourceSize.height: screen.tile
                    source: screen.face(element.sprite)
                }
            }

            // The mines of the first screen, then the one a number gives away.
            Repeater {
                model: ["mineFake/0", "mineFake/1", "mine/0", "mine/1"]

                delegate: Sprite {
                    required property string modelData
                    readonly property ElementProxy element: Core.element("page/tutorial/" + modelData)

                    objectName: element.path
                    x: screen.cellX(element.position) + screen.tile * 0.15
                    y: screen.cellY(element.position) + screen.tile * 0.15
                    width: screen.tile * 0.7
                    height: width
                    visible: element.active
                    opacity: modelData.startsWith("mine/") ? 0.8 : 1
                    name: "mine"
                }
            }

            Repeater {
                model: ["yellowFlash/0", "yellowFlash/1", "yellowFlash/2", "yellowFlash/3",
                    "blueFlash/0", "blueFlash/1", "blueFlash/2"]

                delegate: Rectangle {
                    required property string modelData
                    readonly property ElementProxy element: Core.element("page/tutorial/" + modelData)

                    objectName: element.path
                    x: screen.cellX(element.position) - 8
                    y: screen.cellY(element.position) - 8
                    width: screen.tile + 16
                    height: width
                    radius: 18
                    visible: element.active
                    opacity: element.alpha
                    color: "transparent"
                    border.width: 14
                    border.color: modelData.startsWith("yellow") ? Core.palette.gold : Core.palette.accent
                }
            }

            // Arrows above the number they point at, turned about it as core says.
            Repeater {
                model: 3

                delegate: Item {
                    required property int index
                    readonly property ElementProxy element: Core.element("page/tutorial/arrow/" + index)

                    objectName: element.path
                    x: screen.cellX(element.position)
                    y: screen.cellY(element.position)
                    width: screen.tile
                    height: screen.tile
                    visible: element.active
                    rotation: element.rotation

                    Canvas {
                        readonly property color fill: Core.palette.accent
                        readonly property color outline: Core.palette.panel

                        x: (parent.width - width) / 2
                        y: -height + 10
                        width: 100
                        height: 120
                        onFillChanged: requestPaint()
                        onOutlineChanged: requestPaint()
                        onPaint: {
                            const ctx = getContext("2d");
                            ctx.reset();
                            ctx.beginPath();
                            ctx.moveTo(35, 4);
                            ctx.lineTo(65, 4);
                            ctx.lineTo(65, 62);
                            ctx.lineTo(94, 62);
                            ctx.lineTo(50, 114);
                            ctx.lineTo(6, 62);
                            ctx.lineTo(35, 62);
                            ctx.closePath();
                            ctx.fillStyle = fill;
                            ctx.fill();
                            ctx.lineWidth = 5;
                            ctx.lineJoin = "round";
                            ctx.strokeStyle = outline;
                            ctx.stroke();
                        }
                    }
                }
            }

            // The staged tiles the player must touch: a tap on the first and last, a long press
            // on the two mines (or a right click, the desktop's long press).
            Repeater {
                model: 4

                delegate: MouseArea {
                    required property int index
                    readonly property ElementProxy element: Core.element("page/tutorial/tile/" + index)
                    readonly property bool held: index === 1 || index === 2

                    objectName: element.path
                    x: screen.cellX(element.position)
                    y: screen.cellY(element.position)
                    width: screen.tile
                    height: screen.tile
                    enabled: element.active
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: mouse => {
                        if (held && mouse.button === Qt.LeftButton)
                            Core.invoke("TutorialAlt.OnTouchDown");
                    }
                    onReleased: if (held) Core.invoke("TutorialAlt.OnTouchUp")
                    onCanceled: if (held) Core.invoke("TutorialAlt.OnTouchUp")
                    onClicked: mouse => {
                        if (!held || mouse.button === Qt.RightButton)
                            Core.invoke("TutorialAlt.Step");
                    }
                }
            }

            // The pointing hand, its fingertip on the tile's centre.
            Repeater {
                model: 4

                delegate: Item {
                    required property int index
                    readonly property ElementProxy element: Core.element("page/tutorial/hand/" + index)

                    objectName: element.path
                    x: screen.cellX(element.position) + screen.tile / 2 - 32
                    y: screen.cellY(element.position) + screen.tile / 2 - 6
                    width: 160
                    height: 210
                    visible: element.active
                    scale: element.scale.x
                    transformOrigin: Item.TopLeft

                    TutorialHand {}
                }
            }
        }
    }

    CoreButton {
        id: nextButton

        path: "page/tutorial/next"
        action: "TutorialAlt.Step"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1560
        width: 520
        height: 170
        scale: screen.next.scale.x

        Caption {
            anchors.fill: parent
            anchors.margins: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            text: Core.caption("TUTORIAL_NEXT").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 70
        }
    }

    CoreButton {
        path: "page/tutorial/skip"
        action: "TutorialAlt.SkipAll"
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 60
        width: 320
        height: 120

        Caption {
            anchors.fill: parent
            anchors.margins: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            text: Core.caption("TUTORIAL_SKIP").text
            color: Core.palette.inkSoft
            font.pixelSize: 54
        }
    }
}
