// The one dialog window: the screen dimmed behind it, the win kinds' turning rays and confetti,
// and the bevelled box that pops open and fades out as core moves it, holding the kind that
// shows with core's paddings, and what a kind draws around the box. Each kind's files are made
// the first time its group shows.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: window

    // The kinds: their group under "dialog/", their file, for a win kind its pair of rays, and
    // for a kind with pieces outside the box the file drawing them over the window. A new kind
    // adds one line here.
    readonly property var kinds: [
        { group: "loseStandard", file: "LoseDialog.qml" },
        { group: "loseDaily", file: "LoseDialog.qml" },
        { group: "loseEvent", file: "LoseDialog.qml" },
        { group: "winStandard", file: "WinDialog.qml", rays: 0 },
        { group: "winDaily", file: "WinDailyDialog.qml", rays: 1 },
        { group: "winDailyMonth", file: "WinMonthDialog.qml", rays: 2 },
        { group: "newGame", file: "NewGameDialog.qml" },
        { group: "continue", file: "ContinueDialog.qml" },
        { group: "eventWelcome", file: "EventWelcomeDialog.qml" },
        { group: "eventPlayRestart", file: "EventPlayRestartDialog.qml" },
        { group: "dailyBonus", file: "DailyBonusDialog.qml", over: "DailyBonusFlights.qml" },
        { group: "freeCoins", file: "FreeCoinsDialog.qml" },
        { group: "rate", file: "RateDialog.qml" }
    ]
    readonly property ElementProxy element: Core.element("dialog/window")
    readonly property ElementProxy fade: Core.element("dialog/window/fade")
    readonly property ElementProxy layout: Core.element("dialog/window/layout")
    readonly property ElementProxy confetti: Core.element("dialog/confetti")

    objectName: element.path
    visible: element.active

    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.55 * window.fade.alpha
    }

    // The window takes every press that misses its buttons.
    Shield {}

    Repeater {
        model: window.kinds.filter(kind => kind.rays !== undefined)

        Item {
            id: rayPair

            required property var modelData

            anchors.fill: parent
            visible: Core.element("dialog/" + modelData.group + "/0").active
            opacity: window.fade.alpha

            Repeater {
                model: 2

                Sprite {
                    required property int index
                    readonly property ElementProxy ray: Core.element(
                        "dialog/ray/" + (2 * rayPair.modelData.rays + index))

                    objectName: ray.path
                    name: "rays"
                    width: 1500
                    height: 1500
                    // The box is centred on the screen, and so are its rays.
                    anchors.centerIn: parent
                    rotation: ray.rotation
                }
            }
        }
    }

    Bevel {
        id: box

        anchors.centerIn: parent
        width: body.width + 100
        height: body.height
        edge: 14
        scale: window.element.scale.x
        opacity: window.fade.alpha

        Column {
            id: body

            x: 50
            topPadding: window.layout.size.width
            bottomPadding: window.layout.size.height

            Repeater {
                model: window.kinds

                Loader {
                    required property var modelData
                    readonly property ElementProxy root: Core.element("dialog/" + modelData.group)

                    function make() {
                        if (visible && !item) setSource(modelData.file, { group: modelData.group });
                    }

                    objectName: root.path
                    visible: root.active
                    onVisibleChanged: make()
                    Component.onCompleted: make()
                }
            }
        }
    }

    Repeater {
        model: window.kinds.filter(kind => kind.over !== undefined)

        Loader {
            required property var modelData

            function make() {
                if (visible && !item) setSource(modelData.over, { box: box });
            }

            anchors.fill: parent
            visible: Core.element("dialog/" + modelData.group).active
            opacity: window.fade.alpha
            onVisibleChanged: make()
            Component.onCompleted: make()
        }
    }

    // Core drops the confetti while a win kind shows.
    EffectLayer {
        objectName: window.confetti.path
        name: "confetti"
        anchors.fill: parent
    }
}
