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

        // The window opens on the loading screen, and the board waits under home from the start.
        LoadingScreen {
            anchors.fill: parent
        }

        GameScreen {
            anchors.fill: parent
        }

        OnDemand {
            path: "home/panel"
            anchors.fill: parent
            sourceComponent: HomeScreen {}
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
            path: "calendar/page"
            anchors.fill: parent
            sourceComponent: CalendarPage {}
        }

        OnDemand {
            path: "awards/page"
            anchors.fill: parent
            sourceComponent: AwardsToast {}
        }

        OnDemand {
            path: "toast/stats"
            anchors.fill: parent
            sourceComponent: StatsScreen {}
        }

        CoinLayer {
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
    }
}
