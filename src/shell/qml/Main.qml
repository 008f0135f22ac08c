// The window: the 1080 x 1920 reference canvas scaled to fit and centred, the screens on it.
import QtQuick
import Sapper

Window {
    id: window

    width: 450
    height: 800
    visible: true
    title: "Sapper"
    color: "#0d141d"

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

        LoadingScreen {
            anchors.fill: parent
        }

        GameScreen {
            anchors.fill: parent
        }

        HomeScreen {
            anchors.fill: parent
        }

        ContinueDialog {
            anchors.fill: parent
        }

        LoseDialog {
            anchors.fill: parent
        }

        WinDialog {
            anchors.fill: parent
        }

        NewGameDialog {
            anchors.fill: parent
        }

        StatsScreen {
            anchors.fill: parent
        }

        CoinLayer {
            anchors.fill: parent
        }

        // What core says about saving; while another window holds the data nothing here is played.
        MouseArea {
            readonly property var shield: Core.element("toast/store/shield")

            objectName: shield.path
            anchors.fill: parent
            visible: shield.active
            acceptedButtons: Qt.AllButtons
        }

        Toast {
            path: "toast/store"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 240
        }

        // While core shields input (covers growing, a dialog on its way), presses go nowhere.
        MouseArea {
            readonly property var shield: Core.element("game/clickShield")

            objectName: shield.path
            anchors.fill: parent
            visible: shield.active
            acceptedButtons: Qt.AllButtons
        }
    }
}
