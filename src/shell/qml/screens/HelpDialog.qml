// The help: four pages on how to play in a strip core places, swiped by a finger or stepped by
// the arrows, core's dots under them and the page's line of text.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

DialogBox {
    id: help

    readonly property ElementProxy strip: Core.element("panel/help/pages/strip")
    readonly property ElementProxy description: Core.element("panel/help/pages/description")

    path: "panel/help"
    title: Core.caption("HELP_TITLE").text
    boxWidth: 960

    Item {
        id: frame

        objectName: "panel/help/frame"
        width: help.contentWidth
        height: 520
        clip: true

        Row {
            x: (frame.width - width) / 2 + help.strip.position.x
            height: frame.height

            Repeater {
                model: ["play", "flag", "tick", "hint"]

                delegate: Item {
                    required property string modelData

                    width: frame.width
                    height: frame.height

                    Sprite {
                        name: parent.modelData
                        anchors.centerIn: parent
                        width: 360
                        height: 360
                    }
                }
            }
        }

        DragHandler {
            property real startX: 0

            target: null
            yAxis.enabled: false
            onActiveChanged: {
                if (active) startX = help.strip.position.x;
                else Core.invoke("ScrollPage.OnRelease");
            }
            onTranslationChanged: if (active) Core.invoke("ScrollPage.OnDrag", startX + translation.x)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30

        Repeater {
            model: 4

            delegate: Rectangle {
                required property int index
                readonly property bool lit: Core.element("panel/help/pages/dot/" + index).active

                objectName: "panel/help/pages/dot/" + index
                width: 36
                height: 36
                radius: 18
                color: lit ? Core.palette.inkChosen : Core.palette.faceShade
            }
        }
    }

    Caption {
        objectName: help.description.path
        width: help.contentWidth
        height: 180
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        text: Core.caption(help.description.text).text
        color: Core.palette.ink
        font.pixelSize: 52
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        DialogButton {
            objectName: "panel/help/previous"
            action: "ScrollPage.MoveRight"
            sprite: "back"
            width: 200
        }

        DialogButton {
            objectName: "panel/help/close"
            action: "HelpDialog.Hide"
            sprite: "close"
            width: 200
        }

        DialogButton {
            objectName: "panel/help/next"
            action: "ScrollPage.MoveLeft"
            sprite: "play"
            width: 200
        }
    }

    DialogButton {
        objectName: "panel/help/rewatch"
        action: "HelpDialog.RewatchTutorialButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        height: 130

        Caption {
            anchors.fill: parent
            anchors.margins: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            text: Core.caption("HELP_REWATCH").text
            color: Core.palette.ink
            font.pixelSize: 54
        }
    }
}
