// The daily bonus: the week's seven gift boxes with today's highlighted, the progress towards the
// four weekly milestones, the plain and the doubled claim, and the weekly gift's flight above it.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: bonus

    readonly property string base: "dialog/dailyBonus"
    // The bar's widths are given for a track of this many units, drawn to the track's width.
    readonly property real trackUnits: 338

    DialogBox {
        id: dialog

        path: bonus.base
        title: Core.caption("DAILY_TITLE").text
        boxWidth: 1000
        anchors.fill: parent

        CoreGroup {
            path: bonus.base + "/content"
            width: parent.width
            height: week.height + track.height + 280

            Row {
                id: week

                spacing: 10

                Repeater {
                    model: 7

                    DayBox {
                        required property int index

                        path: bonus.base + "/day/" + index
                        width: (dialog.contentWidth - 60) / 7
                        height: 250
                    }
                }
            }

            Item {
                id: track

                readonly property real unit: width / bonus.trackUnits

                y: week.height + 60
                x: 40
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
                    readonly property ElementProxy bar: Core.element(bonus.base + "/progress")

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
                        readonly property string path: bonus.base + "/milestone/" + index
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

            Row {
                y: track.y + track.height + 70
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                ClaimButton {
                    path: bonus.base + "/claim"
                    action: "DailyBonusManager.ClaimButton"
                    caption: "DAILY_CLAIM"
                }

                ClaimButton {
                    path: bonus.base + "/claimX2"
                    action: "DailyBonusManager.ClaimX2Button"
                    caption: "DAILY_CLAIMX2"
                    icon: "play"
                }
            }
        }
    }

    // The close button gives the day's bonus up.
    BevelButton {
        visible: dialog.visible
        action: "DailyBonusManager.Hide"
        sprite: "close"
        x: dialog.box.x + dialog.box.width - width - 40
        y: dialog.box.y + 36
        width: 96
        height: 96
    }

    Item {
        readonly property ElementProxy holder: Core.element(bonus.base + "/coinHolder")

        objectName: holder.path
        visible: dialog.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.box.y + dialog.box.height + 40
        width: 340
        height: 110
        scale: holder.scale.x

        CoinCounter {
            path: "dialog/coins"
            anchors.fill: parent
        }
    }

    CoreText {
        path: bonus.base + "/rewardText"
        text: Core.caption("DAILY_WEEKLY").text
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.box.y + 200
        color: Core.palette.ink
        bold: true
        font.pixelSize: 80
    }

    Repeater {
        model: [["weeklyGift", "gift", 300], ["coinGift", "coin", 150], ["hintGift", "hint", 150]]

        Item {
            required property var modelData
            readonly property ElementProxy gift: Core.element(bonus.base + "/" + modelData[0])

            objectName: gift.path
            visible: gift.active && dialog.visible
            opacity: gift.alpha
            scale: gift.scale.x
            // The picture is centred on core's position, its label under it.
            width: modelData[2]
            height: width + 60
            x: gift.position.x - width / 2
            y: gift.position.y - width / 2

            Sprite {
                name: parent.modelData[1]
                width: parent.width
                height: parent.width
            }

            CoreText {
                path: parent.gift.path + "/text"
                visible: text !== ""
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                color: Core.palette.gold
                style: Text.Outline
                styleColor: Core.palette.panel
                bold: true
                font.pixelSize: 44
            }
        }
    }

    CoreShield {
        path: bonus.base + "/shield"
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
