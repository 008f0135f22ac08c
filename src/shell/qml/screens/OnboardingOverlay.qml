// The first games' onboarding over the game screen: the dark backdrop, the controls core lifts
// drawn again above it with an arrow to each, and the text; the whole screen takes the tap that
// hides it. Also the help bubble by the help button.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: onboarding

    // The game screen's controls under the names core lifts them by, each the items drawing it.
    required property var controls
    // The overlay belongs to the game: under the home screen it waits unseen.
    property bool gameShows: true
    readonly property ElementProxy element: Core.element("onboarding/overlay")
    readonly property ElementProxy bg: Core.element("onboarding/bg")
    // What each arrow points at, by its index.
    readonly property var arrowTargets: ["flagMode", "bullseye", "hint", "smiley", "skip", "help",
        "back"]
    readonly property ElementProxy bubble: Core.element("game/helpBubble")

    // Where an item of the game screen lies on this one.
    function place(item) {
        return item.mapToItem(onboarding, 0, 0);
    }

    Item {
        id: overlay

        objectName: "onboarding/overlay"
        anchors.fill: parent
        visible: onboarding.element.active && onboarding.gameShows

        Rectangle {
            objectName: "onboarding/bg"
            anchors.fill: parent
            visible: onboarding.bg.active
            color: Core.palette.dim
            opacity: 0.72
        }

        // Every tap on the screen hides the overlay; over the first game it opens the tile pointed
        // at too.
        MouseArea {
            anchors.fill: parent
            onClicked: Core.invoke("OnBoardingPart2.FirstClick")
        }

        Repeater {
            model: ["flagMode", "bullseye", "hint", "smiley", "skip", "help", "back"]

            delegate: Item {
                id: lifted

                required property string modelData
                readonly property ElementProxy lift: Core.element("onboarding/layer/" + modelData)

                anchors.fill: parent
                visible: lift.active && overlay.visible

                Repeater {
                    model: lifted.visible ? onboarding.controls[lifted.modelData] : []

                    // The control itself, above the backdrop and at its full look.
                    delegate: ShaderEffectSource {
                        required property Item modelData
                        readonly property point at: onboarding.place(modelData)

                        visible: modelData.visible
                        sourceItem: modelData
                        x: at.x
                        y: at.y
                        width: modelData.width
                        height: modelData.height
                    }
                }
            }
        }

        Repeater {
            model: 7

            delegate: OnboardingArrow {
                required property int index
                readonly property var targets: onboarding.controls[onboarding.arrowTargets[index]]

                path: "onboarding/arrow/" + index
                target: visible ? targets[0] : null
                within: onboarding
            }
        }

        // The first game's text sits over the booster bar, clear of the board it points into;
        // the others in the middle, with how to go on under them.
        Column {
            readonly property bool firstGame: Core.element("onboarding/game/0").active

            width: 900
            anchors.horizontalCenter: parent.horizontalCenter
            y: firstGame ? 1690 : 780
            spacing: 30

            Repeater {
                model: ["ONBOARDING_GAME1", "ONBOARDING_GAME2", "ONBOARDING_GAME3",
                    "ONBOARDING_GAME4", "ONBOARDING_GAME5", "ONBOARDING_GAME6", "ONBOARDING_GAME7"]

                delegate: Rectangle {
                    id: box

                    required property int index
                    required property string modelData
                    readonly property ElementProxy text: Core.element("onboarding/game/" + index)

                    objectName: text.path
                    visible: text.active
                    width: parent.width
                    height: caption.implicitHeight + 70
                    radius: 36
                    color: Core.palette.face
                    border.color: Core.palette.gold
                    border.width: 8

                    Caption {
                        id: caption

                        width: parent.width - 80
                        anchors.centerIn: parent
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        text: Core.caption(box.modelData).text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 54
                    }
                }
            }

            Caption {
                width: parent.width
                visible: onboarding.bg.active
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Core.caption("ONBOARDING_TAPTOCONTINUE").text
                color: Core.palette.inkLight
                font.pixelSize: 46
            }
        }
    }

    // By the help button, as the tutorial's last step says.
    Rectangle {
        readonly property point at: visible ? onboarding.place(onboarding.controls.help[0])
                                            : Qt.point(0, 0)

        objectName: "game/helpBubble"
        visible: onboarding.bubble.active && onboarding.gameShows
        opacity: onboarding.bubble.alpha
        width: 560
        height: bubbleText.implicitHeight + 50
        x: at.x + onboarding.controls.help[0].width - width
        y: at.y + onboarding.controls.help[0].height + 30
        radius: 30
        color: Core.palette.toast
        border.color: Core.palette.gold
        border.width: 6

        Caption {
            id: bubbleText

            width: parent.width - 50
            anchors.centerIn: parent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption("GAME_HELPBUBBLE").text
            color: Core.palette.inkLight
            font.pixelSize: 42
        }
    }
}
