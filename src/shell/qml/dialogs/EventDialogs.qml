// The events page's two dialogs: the welcome shown once, and the choice between continuing a
// started level and starting it again.
import QtQuick
import Sapper

Item {
    DialogBox {
        path: "dialog/eventWelcome"
        title: Core.element("event/header/name").text
        anchors.fill: parent

        Sprite {
            name: Core.element("home/event/icon").sprite
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
        }

        Caption {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("EVENT_WELCOME").text
            color: Core.palette.ink
            font.pixelSize: 52
        }

        DialogButton {
            objectName: "dialog/eventWelcome/close"
            action: "EventManager.HideWelcome"
            sprite: "tick"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    DialogBox {
        path: "dialog/eventPlayRestart"
        title: Core.element("dialog/eventPlayRestart/level").text
        anchors.fill: parent

        Item {
            width: parent.width
            height: 150

            DialogButton {
                objectName: "dialog/eventPlayRestart/cancel"
                action: "EventManager.CancelPlayRestart"
                sprite: "close"
                width: 220
                anchors.left: parent.left
            }
        }

        DialogButton {
            objectName: "dialog/eventPlayRestart/restart"
            action: "EventManager.RestartButton"
            sprite: "newgame"
            width: parent.width

            Caption {
                anchors.right: parent.right
                anchors.rightMargin: 50
                anchors.verticalCenter: parent.verticalCenter
                text: Core.caption("EVENT_RESTART").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 54
            }
        }

        DialogButton {
            objectName: "dialog/eventPlayRestart/continue"
            action: "EventManager.ContinueButton"
            sprite: "play"
            width: parent.width

            Caption {
                anchors.right: parent.right
                anchors.rightMargin: 50
                anchors.verticalCenter: parent.verticalCenter
                text: Core.caption("EVENT_CONTINUE").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 54
            }
        }
    }
}
