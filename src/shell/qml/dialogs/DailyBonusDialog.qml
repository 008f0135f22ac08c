// The daily bonus kind of the dialog window: the week's seven gift boxes with today's
// highlighted, the progress towards the four weekly milestones, the plain and the doubled claim,
// and the close button that gives the day up. Its coins and weekly gift fly in DailyBonusFlights.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Column {
    id: kind

    required property string group
    readonly property string base: "dialog/" + group
    // Faded out while the weekly gift is shown.
    readonly property ElementProxy content: Core.element(base + "/content")
    // The bar's widths are given for a track of this many units, drawn to the track's width.
    readonly property real trackUnits: 338

    function slot(position) {
        return base + "/" + position;
    }

    width: 900
    spacing: 40

    CoreGroup {
        path: kind.slot(0)
        width: parent.width
        height: 120

        DialogTitle {
            anchors.fill: parent
            anchors.rightMargin: 120
            text: Core.caption("DAILY_TITLE").text
        }

        CoreGroup {
            path: kind.slot(4)
            anchors.right: parent.right
            width: 110
            height: 110
            anchors.verticalCenter: parent.verticalCenter

            BevelButton {
                objectName: "dialog/dailyBonus/close"
                action: "DailyBonusManager.Hide"
                sprite: "close"
                anchors.fill: parent
            }
        }
    }

    CoreGroup {
        path: kind.slot(1)
        width: parent.width
        height: week.height
        opacity: element.alpha * kind.content.alpha

        Row {
            id: week

            spacing: 10

            Repeater {
                model: 7

                DayBox {
                    required property int index

                    path: kind.base + "/day/" + index
                    width: (kind.width - 60) / 7
                    height: 250
                }
            }
        }
    }

    CoreGroup {
        path: kind.slot(2)
        width: parent.width
        height: 160
        opacity: element.alpha * kind.content.alpha

        Item {
            id: track

            readonly property real unit: width / kind.trackUnits

            x: 40
            y: 40
            width: parent.width - 110
            height: 120

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 34
                radius: 17
                color: Core.palette.faceShade
            }

            Rectangle {
                readonly property ElementProxy bar: Core.element(kind.base + "/progress")

                objectName: bar.path
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, bar.size.width * track.unit)
                height: 34
                radius: 17
                color: Core.palette.gold
            }

            Repeater {
                // Where the bar stands on the last day of each week.
                model: [80, 166, 251, 338]

                Item {
                    required property int index
                    required property real modelData
                    readonly property string path: kind.base + "/milestone/" + index
                    readonly property ElementProxy box: Core.element(path)
                    readonly property ElementProxy tick: Core.element(path + "/tick")

                    objectName: path
                    x: modelData * track.unit - width / 2
                    y: -30
                    width: 110
                    height: 170

                    Sprite {
                        name: "gift"
                        width: 110
                        height: 110
                        visible: parent.box.active
                    }

                    Sprite {
                        name: "tick"
                        x: 10
                        y: 10
                        width: 90
                        height: 90
                        visible: parent.tick.active
                    }

                    CoreText {
                        path: parent.path + "/text"
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 34
                    }
                }
            }
        }
    }

    CoreGroup {
        path: kind.slot(3)
        width: parent.width
        height: 150
        opacity: element.alpha * kind.content.alpha

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            ClaimButton {
                path: kind.base + "/claim"
                action: "DailyBonusManager.ClaimButton"
                caption: "DAILY_CLAIM"
            }

            ClaimButton {
                path: kind.base + "/claimX2"
                action: "DailyBonusManager.ClaimX2Button"
                caption: "DAILY_CLAIMX2"
                icon: "play"
            }
        }
    }

    // One day of the week: its look, its day, its gift with the amount, or a tick once past.
    component DayBox: Rectangle {
        id: day

        required property string path
        readonly property ElementProxy element: Core.element(path)

        objectName: path
        radius: 18
        color: element.sprite === "daySelected" ? Core.palette.gold
             : element.sprite === "dayEmpty" ? Core.palette.faceShade : Core.palette.face
        border.color: Core.palette.faceShade
        border.width: 4

        CoreText {
            path: day.path + "/text"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            bold: true
            font.pixelSize: 32
        }

        Item {
            readonly property ElementProxy gift: Core.element(day.path + "/gift")

            objectName: gift.path
            visible: gift.active
            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
            rotation: gift.rotation
            scale: gift.scale.x

            Sprite {
                name: "gift"
                anchors.fill: parent
            }
        }

        CoreText {
            path: day.path + "/coins"
            visible: Core.element(day.path + "/gift").active
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            color: Core.palette.ink
            bold: true
            font.pixelSize: 34
        }

        Sprite {
            readonly property ElementProxy tick: Core.element(day.path + "/tick")

            name: "tick"
            visible: tick.active
            anchors.centerIn: parent
            width: parent.width * 0.7
            height: width
        }
    }

    // A claim: an optional icon before its caption, usable as core says.
    component ClaimButton: CoreButton {
        id: claim

        property string caption
        property string icon

        width: 400
        height: 150

        Sprite {
            id: mark

            name: claim.icon
            visible: name !== ""
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 90
        }

        Caption {
            anchors.verticalCenter: parent.verticalCenter
            x: mark.visible ? mark.x + mark.width + 10 : 20
            width: parent.width - x - 20
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            text: Core.caption(claim.caption).text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 52
        }
    }
}
