// The window: the 1080 x 1920 reference canvas scaled to fit and centred, the screens on it; the
// dialogs and the statistics are made when core first shows them.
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

        LoadingScreen {
            anchors.fill: parent
        }

        GameScreen {
            anchors.fill: parent
        }

        HomeScreen {
            anchors.fill: parent
        }

        OnDemand {
            path: "dialog/continue"
            anchors.fill: parent
            sourceComponent: ContinueDialog {}
        }

        OnDemand {
            path: "dialog/lose"
            anchors.fill: parent
            sourceComponent: LoseDialog {}
        }

        OnDemand {
            path: "dialog/win"
            anchors.fill: parent
            sourceComponent: WinDialog {}
        }

        OnDemand {
            path: "newgame/dialog"
            anchors.fill: parent
            sourceComponent: NewGameDialog {}
        }

        OnDemand {
            path: "toast/stats"
            anchors.fill: parent
            sourceComponent: StatsScreen {}
        }

        CoinLayer {
            anchors.fill: parent
        }

        // While core shields input (covers growing, a dialog on its way), presses go nowhere.
        MouseArea {
            readonly property ElementProxy shield: Core.element("game/clickShield")

            objectName: shield.path
            anchors.fill: parent
            visible: shield.active
            acceptedButtons: Qt.AllButtons
        }
    }
}
