// The events page's welcome kind of the dialog window, shown once: the event's name and icon, a
// word on how events work, and a tick to close it.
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
            text: Core.element("event/header/name").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 260

        Sprite {
            name: Core.element("home/event/icon").sprite
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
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
            text: Core.caption("EVENT_WELCOME").text
            color: Core.palette.ink
            font.pixelSize: 52
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 150

        DialogButton {
            objectName: "dialog/eventWelcome/close"
            action: "EventManager.HideWelcome"
            sprite: "tick"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
