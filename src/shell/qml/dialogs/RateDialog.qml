// The rating prompt: a short ask and its two answers; it fades out as core closes it.
import QtQuick
import Sapper

Item {
    readonly property ElementProxy element: Core.element("dialog/rate")

    visible: element.active
    opacity: element.alpha

    DialogBox {
        path: "dialog/rate"
        title: Core.caption("RATE_TITLE").text
        anchors.fill: parent

        Sprite {
            name: "heart"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
        }

        Caption {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("RATE_TEXT").text
            color: Core.palette.ink
            font.pixelSize: 54
        }

        Item {
            width: parent.width
            height: 150

            DialogButton {
                objectName: "dialog/rate/no"
                action: "RatePrompt.NoButton"
                anchors.left: parent.left

                Caption {
                    anchors.centerIn: parent
                    text: Core.caption("RATE_NO").text
                    color: Core.palette.inkSoft
                    bold: true
                    font.pixelSize: 54
                }
            }

            DialogButton {
                objectName: "dialog/rate/yes"
                action: "RatePrompt.YesButton"
                anchors.right: parent.right

                Caption {
                    anchors.centerIn: parent
                    text: Core.caption("RATE_YES").text
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 54
                }
            }
        }
    }
}
