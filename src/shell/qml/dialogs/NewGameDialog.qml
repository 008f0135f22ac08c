// The new-game kind of the dialog window: the title, the six difficulties with core's captions,
// board sizes and selection mark, the custom board's sliders while "custom" is selected, and
// play or cancel.
import QtQuick
import Sapper

Column {
    id: kind

    required property string group
    readonly property ElementProxy customMark: Core.element("newgame/selector/custom")

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 860
    spacing: 30

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            text: Core.caption("NEWGAME_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: choices.height

        Column {
            id: choices

            width: parent.width
            spacing: 22

            Repeater {
                // Core's rows: each names its difficulty and how many mines its badge shows.
                model: Core.count("newgame/choice/")

                delegate: Item {
                    id: choice

                    required property int index
                    readonly property ElementProxy row: Core.element("newgame/choice/" + index)
                    readonly property ElementProxy mark: Core.element("newgame/selector/" + row.text)
                    readonly property ElementProxy caption: Core.element(mark.path + "/caption")
                    readonly property ElementProxy size: Core.element(mark.path + "/size")

                    width: parent.width
                    height: 150

                    ChoiceBevel {
                        anchors.fill: parent
                        chosen: choice.mark.active
                        sunken: press.pressed || chosen
                    }

                    Column {
                        x: 40
                        width: badge.x - x - 30
                        anchors.verticalCenter: parent.verticalCenter

                        // Shrinks rather than running into the badge when a caption is long.
                        Caption {
                            objectName: choice.caption.path
                            width: parent.width
                            text: choice.caption.text
                            color: Core.palette.ink
                            bold: true
                            font.pixelSize: 54
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 30
                        }

                        Caption {
                            objectName: choice.size.path
                            width: parent.width
                            text: choice.size.text
                            color: Core.palette.inkSoft
                            font.pixelSize: 40
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 24
                        }
                    }

                    Row {
                        id: badge

                        anchors.right: tick.left
                        anchors.rightMargin: 30
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Repeater {
                            model: choice.row.fill

                            Sprite {
                                name: "mine"
                                width: 60
                                height: 60
                            }
                        }

                        Sprite {
                            name: "newgame"
                            visible: choice.row.fill === 0
                            width: 60
                            height: 60
                        }
                    }

                    Sprite {
                        id: tick

                        objectName: choice.mark.path
                        name: "tick"
                        visible: choice.mark.active
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        height: 90
                    }

                    MouseArea {
                        id: press

                        anchors.fill: parent
                        onClicked: Core.invoke("DialogManager.NewGameSelector", choice.row.text)
                    }
                }
            }
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: sliders.height
        visible: element.active && kind.customMark.active

        Column {
            id: sliders

            width: parent.width

            SliderRow {
                name: "width"
                symbol: "NEWGAME_WIDTH"
                action: "GameUI.WidthSlider"
                width: parent.width
            }
            SliderRow {
                name: "height"
                symbol: "NEWGAME_HEIGHT"
                action: "GameUI.HeightSlider"
                width: parent.width
            }
            SliderRow {
                name: "mines"
                sprite: "mine"
                action: "GameUI.MinesSlider"
                width: parent.width
            }
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 170

        Item {
            anchors.fill: parent

            DialogButton {
                objectName: "newgame/cancel"
                sprite: "close"
                action: "GameUI.CancelGame"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
            }

            DialogButton {
                objectName: "newgame/play"
                sprite: "play"
                action: "DialogManager.PlayNewGameButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }
}
