// One theme in the shop: its own tiles, its name, and what the player can do with it: buy it
// (or, for an epic theme, watch videos for it) while core offers it, else use it.
import QtQuick
import Sapper

Bevel {
    id: card

    required property string theme
    // The buy or watch part, shown while core's row for the theme does.
    default property alias offer: offerArea.data
    readonly property ElementProxy row: Core.element("shop/theme/" + theme)
    readonly property ElementProxy tick: Core.element("settings/themes/" + theme + "/tick")

    objectName: "shop/card/" + theme
    width: 330
    height: 520
    edge: 10

    Bevel {
        id: preview

        x: 25
        y: 25
        width: parent.width - 50
        height: 260
        sunken: true
        edge: 8
        face: Core.palette.faceShade

        Sprite {
            name: card.theme
            anchors.centerIn: parent
            width: 230
            height: 230
        }
    }

    Caption {
        x: 20
        y: preview.y + preview.height + 16
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        text: Core.caption("THEME_" + card.theme.toUpperCase()).text
        color: Core.palette.ink
        bold: true
        font.pixelSize: 50
    }

    Item {
        id: offerArea

        objectName: card.row.path
        visible: card.row.active
        x: 25
        y: 380
        width: parent.width - 50
        height: 115
    }

    BevelButton {
        objectName: "shop/card/" + card.theme + "/use"
        visible: !card.row.active
        action: card.tick.active ? "" : "ThemerManager.ShopTheme"
        argument: card.theme
        x: 25
        y: 380
        width: parent.width - 50
        height: 115

        Row {
            anchors.centerIn: parent
            spacing: 14

            Sprite {
                name: "tick"
                visible: card.tick.active
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
            }

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: Core.caption(card.tick.active ? "SHOP_IN_USE" : "SHOP_USE_THEME").text
                color: card.tick.active ? Core.palette.inkChosen : Core.palette.ink
                bold: true
                font.pixelSize: 46
            }
        }
    }
}
