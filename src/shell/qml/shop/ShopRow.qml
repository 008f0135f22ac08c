// One row of the shop's lists: the goods' picture and name, how many, and what they cost.
import QtQuick
import Sapper

Bevel {
    id: row

    property string icon
    property string title
    // The row's goods by the item name core labels them with ("HintBoosterX3"): how many, and
    // the price on the buy button.
    property string item
    readonly property string itemPath: "shop/item/" + item
    readonly property ElementProxy amount: Core.element(itemPath + "/amount")
    // The stock the player holds of these goods, as a badge on the picture; none when empty.
    property string stockPath
    property alias buy: buyButton
    // A highlighted row, such as the special offer.
    property bool featured: false

    width: parent ? parent.width : 1020
    height: 170
    edge: 10
    face: featured ? Core.palette.chosenFace : Core.palette.face

    Sprite {
        id: picture

        name: row.icon
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 110

        Rectangle {
            readonly property ElementProxy stock: Core.element(row.stockPath || "shop/hints")

            visible: row.stockPath !== ""
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -14
            width: Math.max(56, stockText.implicitWidth + 24)
            height: 56
            radius: 28
            color: Core.palette.badge
            border.color: Core.palette.inkLight
            border.width: 4

            Caption {
                id: stockText

                anchors.centerIn: parent
                text: parent.stock.text
                color: Core.palette.inkLight
                bold: true
                font.pixelSize: 34
            }
        }
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 36
        anchors.right: buyButton.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Caption {
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            text: row.title
            color: Core.palette.ink
            bold: true
            font.pixelSize: 50
        }

        Caption {
            text: row.amount.text
            color: Core.palette.inkChosen
            bold: true
            font.pixelSize: 46
        }
    }

    PriceButton {
        id: buyButton

        pricePath: row.itemPath + "/price"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
    }
}
