// The month-complete kind of the dialog window: the month's trophy in its colour between the
// rays, the month's congratulations, the month's coins, the reward offer while core makes it,
// and the way on to the trophy on the awards page.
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
        height: 300

        Trophy {
            objectName: "dialog/winDailyMonth/trophy"
            anchors.centerIn: parent
            width: 280
            height: 280
            colour: Core.element("dialog/winDailyMonth/trophy").color
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: 140

        CoreText {
            path: "dialog/winDailyMonth/label"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            color: Core.palette.ink
            bold: true
            font.pixelSize: 56
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 110

        CoinCounter {
            path: "dialog/winDailyMonth/coins"
            anchors.centerIn: parent
            width: 360
        }
    }

    RewardOffer {
        path: "dialog/winDailyMonth/rewardButton"
        label: kind.slot("multiplier")
        width: parent.width
    }

    CoreGroup {
        path: "dialog/winDailyMonth/rewardSpacer"
        width: parent.width
        height: 10
    }

    CoreGroup {
        path: kind.slot(6)
        width: parent.width
        height: 160

        DialogButton {
            objectName: "dialog/winDailyMonth/continue"
            action: "GameUI.GoWinMonthToAwards"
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
