// The rating prompt's kind of the dialog window: a short ask and its two answers.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Column {
    id: kind

    required property string group

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 800
    spacing: 30

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            text: Core.caption("RATE_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 200

        Sprite {
            name: "heart"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: text.height

        Caption {
            id: text

            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("RATE_TEXT").text
            color: Core.palette.ink
            font.pixelSize: 54
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 150

        Repeater {
            model: [["no", "NoButton", "RATE_NO"], ["yes", "YesButton", "RATE_YES"]]

            DialogButton {
                id: answer

                required property var modelData
                required property int index

                objectName: "dialog/rate/" + modelData[0]
                action: "RatePrompt." + modelData[1]
                x: index === 0 ? 0 : parent.width - width

                Caption {
                    anchors.centerIn: parent
                    text: Core.caption(answer.modelData[2]).text
                    color: answer.index === 0 ? Core.palette.inkSoft : Core.palette.ink
                    bold: true
                    font.pixelSize: 54
                }
            }
        }
    }
}
