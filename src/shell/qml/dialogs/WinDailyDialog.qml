// The daily win kind of the dialog window: the day won and its time, the coins, the reward offer
// while core makes it, and the way back to the calendar.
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
            text: Core.caption("DAILY_CONGRATS1").text
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: 190

        Row {
            anchors.centerIn: parent
            spacing: 50

            ProgressRing {
                sprite: "dayComplete"
                width: 170
                height: 170
            }

            Counter {
                path: "dialog/winDaily/time"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                height: 150
            }
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: 130

        Caption {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            text: Core.caption("DAILY_CONGRATS2").text
            color: Core.palette.ink
            font.pixelSize: 48
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 110

        CoinCounter {
            path: "dialog/winDaily/coins"
            anchors.centerIn: parent
            width: 360
        }
    }

    RewardOffer {
        path: "dialog/winDaily/rewardButton"
        label: kind.slot("multiplier")
        width: parent.width
    }

    CoreGroup {
        path: "dialog/winDaily/rewardSpacer"
        width: parent.width
        height: 10
    }

    CoreGroup {
        path: kind.slot(6)
        width: parent.width
        height: 160

        DialogButton {
            objectName: "dialog/winDaily/continue"
            action: "InfoOverlayManager.WinDailyContinueButton"
            anchors.centerIn: parent
            width: 520
            height: 160

            Caption {
                anchors.centerIn: parent
                text: Core.caption("DAILY_CONTINUE").text
                color: Core.palette.ink
                bold: true
                font.pixelSize: 58
            }
        }
    }
}
