// The tutorial's end on the dialog window: a word on what was learned and the button into the
// first board.
import QtQuick
import Sapper

Column {
    id: kind

    required property string group

    function slot(position) {
        return "dialog/" + group + "/" + position;
    }

    width: 760
    spacing: 40

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: text.height

        Caption {
            id: text

            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("TUTORIAL_END").text
            color: Core.palette.ink
            font.pixelSize: 56
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 150

        DialogButton {
            objectName: "dialog/tutorialEnd/play"
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "play"
            action: "TutorialManager.PlayGame"
        }
    }
}
