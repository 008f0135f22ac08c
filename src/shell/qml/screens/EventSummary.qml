// The summary of a finished event: its icon and title, how long it took and the games lost.
import QtQuick
import Sapper

DialogBox {
    path: "event/complete"
    anchors.fill: parent
    title: Core.element("event/complete/title").text
    backdrop: Sprite {
        name: "rays"
        anchors.centerIn: parent
        width: 1500
        height: 1500
    }

    Sprite {
        name: Core.element("event/complete/image").sprite
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 300
    }

    InfoRow {
        width: parent.width
        caption: Core.caption("EVENT_TIMETAKEN").text
        valuePath: "event/complete/duration"
    }

    InfoRow {
        width: parent.width
        caption: Core.caption("EVENT_FAILS").text
        valuePath: "event/complete/fails"
    }

    DialogButton {
        objectName: "event/complete/close"
        action: "EventManager.HideComplete"
        sprite: "tick"
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
