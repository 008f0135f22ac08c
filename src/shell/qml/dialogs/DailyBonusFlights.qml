// What the daily bonus shows around the dialog window's box: the coin counter the coins fly to
// (the collect area), the weekly gift and its coins and hints flying over the window with the
// weekly caption (the bottom area), and the bonus's own shield.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: flights

    required property Item box
    readonly property string base: "dialog/dailyBonus"

    Item {
        readonly property ElementProxy holder: Core.element(flights.base + "/coinHolder")

        objectName: holder.path
        visible: Core.element("dialog/collectArea").active
        anchors.horizontalCenter: parent.horizontalCenter
        y: flights.box.y + flights.box.height + 40
        width: 340
        height: 110
        scale: holder.scale.x

        CoinCounter {
            path: "dialog/coins"
            anchors.fill: parent
        }
    }

    Item {
        anchors.fill: parent
        visible: Core.element("dialog/bottomArea").active

        CoreText {
            path: flights.base + "/rewardText"
            text: Core.caption("DAILY_WEEKLY").text
            anchors.horizontalCenter: parent.horizontalCenter
            y: flights.box.y + 200
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }

        Repeater {
            model: [["weeklyGift", "gift", 300], ["coinGift", "coin", 150], ["hintGift", "hint", 150]]

            Item {
                required property var modelData
                readonly property ElementProxy gift: Core.element(flights.base + "/" + modelData[0])

                objectName: gift.path
                visible: gift.active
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
    }

    CoreShield {
        path: flights.base + "/shield"
    }
}
