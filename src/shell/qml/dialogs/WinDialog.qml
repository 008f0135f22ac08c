// The standard win kind of the dialog window: the title, the face and the time, the difficulty
// and best-time rows unless core hides them, the coins won, the reward offer while core makes
// it, and home and new-game buttons.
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
            text: Core.caption("WIN_TITLE").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 170

        Row {
            anchors.centerIn: parent
            spacing: 50

            Sprite {
                name: "smiley_cool"
                width: 170
                height: 170
            }

            Counter {
                path: "dialog/win/time"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                height: 150
            }
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: rows.height

        Column {
            id: rows

            width: parent.width
            spacing: 20

            CoreGroup {
                path: "dialog/win/stats/difficulty"
                width: parent.width
                height: 110

                InfoRow {
                    anchors.fill: parent
                    caption: Core.caption("COMMON_DIFFICULTY").text
                    valuePath: "dialog/win/difficulty"
                    valueText: Core.caption(value.text).text
                }
            }

            CoreGroup {
                path: "dialog/win/stats/bestTime"
                width: parent.width
                height: 110

                InfoRow {
                    readonly property ElementProxy captionElement: Core.element("dialog/win/bestTimeCaption")

                    anchors.fill: parent
                    caption: Core.caption(captionElement.text).text
                    captionColor: captionElement.color
                    valuePath: "dialog/win/bestTime"
                }
            }
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 110

        CoinCounter {
            path: "dialog/win/coins"
            anchors.centerIn: parent
            width: 360
        }
    }

    RewardOffer {
        path: "dialog/win/rewardButton"
        label: kind.slot("multiplier")
        width: parent.width
    }

    CoreGroup {
        path: "dialog/win/rewardSpacer"
        width: parent.width
        height: 10
    }

    CoreGroup {
        path: kind.slot(6)
        width: parent.width
        height: 160

        Row {
            anchors.centerIn: parent
            spacing: 60

            DialogButton {
                objectName: "dialog/win/home"
                action: "InfoOverlayManager.WinStandardHomeButton"
                sprite: "home"
                width: 320
                height: 160
            }

            DialogButton {
                objectName: "dialog/win/newGame"
                action: "InfoOverlayManager.WinStandardNewGameButton"
                sprite: "newgame"
                width: 320
                height: 160
            }
        }
    }
}
