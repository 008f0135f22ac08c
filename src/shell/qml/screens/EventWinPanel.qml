// A won event level: the theme's colour, two rays turning opposite ways behind the theme's icon,
// the congratulation, and the way back to the ladder.
import QtQuick
import Sapper

Item {
    id: panel

    Rectangle {
        anchors.fill: parent
        color: Core.element("event/backgroundColour").color
        opacity: 0.94
    }

    Shield {}

    Repeater {
        model: 2

        Sprite {
            id: rays

            required property int index
            readonly property ElementProxy ray: Core.element("event/win/rays/" + rays.index)

            name: rays.ray.sprite
            x: (rays.parent.width - rays.width) / 2
            y: 760 - rays.height / 2
            width: 1500
            height: 1500
            rotation: rays.ray.rotation
        }
    }

    Sprite {
        name: Core.element("event/win/medal").sprite
        x: (panel.width - width) / 2
        y: 760 - height / 2
        width: 440
        height: 440
    }

    Bevel {
        x: 90
        y: 1160
        width: 900
        height: 420
        edge: 14

        Column {
            anchors.centerIn: parent
            width: parent.width - 100
            spacing: 50

            Caption {
                objectName: "event/win/congrats"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                text: Core.element("event/win/congrats").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 80
            }

            DialogButton {
                objectName: "event/win/continue"
                action: "GameUI.WinEventContinueButton"
                sprite: "play"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
