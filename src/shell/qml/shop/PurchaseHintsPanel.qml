// The purchase-hints panel over a game: one hint or three for coins, with the stock the player
// holds, and the way back to the game.
import QtQuick
import Sapper

Item {
    Rectangle {
        anchors.fill: parent
        color: Core.palette.dim
        opacity: 0.55
    }

    Shield {}

    Bevel {
        id: box

        anchors.centerIn: parent
        width: 1000
        height: body.y + body.height + 50
        edge: 14

        Rectangle {
            id: titleBar

            x: 24
            y: 24
            width: parent.width - 48
            height: 120
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Core.palette.titleStart }
                GradientStop { position: 1.0; color: Core.palette.titleEnd }
            }

            Caption {
                anchors.fill: parent
                anchors.leftMargin: 36
                anchors.rightMargin: 36
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                text: Core.caption("PURCHASE_HINTS_TITLE").text
                color: Core.palette.inkLight
                bold: true
                font.pixelSize: 64
            }
        }

        Column {
            id: body

            x: 40
            y: titleBar.y + titleBar.height + 40
            width: parent.width - 80
            spacing: 24

            Repeater {
                model: ["HintBoosterX1", "HintBoosterX3"]

                ShopRow {
                    required property string modelData

                    objectName: "purchaseHints/row/" + modelData
                    item: modelData
                    icon: "hint"
                    title: Core.caption("SHOP_HINTS").text
                    stockPath: "shop/hints"
                    buy.action: "GameEconomy.Purchase" + modelData
                }
            }

            DialogButton {
                objectName: "purchaseHints/close"
                anchors.horizontalCenter: parent.horizontalCenter
                sprite: "close"
                action: "GameUI.GoPurchaseHintsToGame"
            }
        }
    }
}
