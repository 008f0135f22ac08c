// The window: the 1080 x 1920 reference canvas scaled to fit and centred, the screens on it: the
// game with the home screen's row over it, the pages and panels, the dialogs, then the toasts.
// Screens, dialogs and toasts are made when core first shows them.
import QtQuick
import Sapper

Window {
    id: window

    width: 450
    height: 800
    visible: true
    title: Core.caption("APP_TITLE").text
    color: Core.palette.backdrop

    Item {
        id: canvas

        objectName: "canvas"
        width: 1080
        height: 1920
        transformOrigin: Item.TopLeft
        scale: Math.min(window.width / width, window.height / height)
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true

        // The window opens on the loading screen, and the board waits under home from the start.
        LoadingScreen {
            anchors.fill: parent
        }

        Mounts {
            id: mounts
        }

        GameScreen {
            anchors.fill: parent
            homeShift: homeScreen.visible ? homeScreen.row.position.x + homeScreen.swipe : 0
        }

        HomeScreen {
            id: homeScreen

            anchors.fill: parent
            mounts: mounts
        }

        Repeater {
            model: mounts.panels

            delegate: Panel {
                required property var modelData

                path: modelData.path
                source: modelData.file
                width: parent.width
                height: parent.height
            }
        }

        // After a loss, back from looking at the board to the lose dialog.
        CoreButton {
            path: "game/viewBoard/continue"
            action: "GameUI.GoViewBoardToContinue"
            sprite: "play"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1705
            width: 400
            height: 185
        }

        OnDemand {
            path: "dialog/window"
            anchors.fill: parent
            sourceComponent: DialogWindow {}
        }

        ToastLayer {
            anchors.fill: parent
            mounts: mounts
        }

        OnDemand {
            path: "toast/leaderboard"
            anchors.fill: parent
            sourceComponent: LeaderboardScreen {}
        }

        OnDemand {
            path: "spinWheel/panel"
            anchors.fill: parent
            sourceComponent: SpinWheel {}
        }

        OnDemand {
            path: "tapToMultiply/panel"
            anchors.fill: parent
            sourceComponent: TapToMultiply {}
        }

        EffectLayer {
            name: "coins"
            anchors.fill: parent
        }

        EffectLayer {
            name: "top"
            anchors.fill: parent
        }

        // What core says about saving; while another window holds the data nothing here is played.
        CoreShield {
            path: "toast/store/shield"
        }

        Toast {
            path: "toast/store"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 240
        }

        // While core shields input (covers growing, a dialog on its way), presses go nowhere.
        CoreShield {
            path: "game/clickShield"
        }

        CoreShield {
            path: "panel/touchShield"
        }
    }

    // The publisher kit's own consent dialog and support panel, over everything of the game's.
    KitPanels {
        anchors.fill: parent
    }

    // The publisher's video plays over the whole window, beyond the canvas on a taller screen.
    OnDemand {
        path: "kit/video"
        anchors.fill: parent
        sourceComponent: VideoPlayer {}
    }
}
