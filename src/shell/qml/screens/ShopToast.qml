// The coin shop over home or a game: boosters and free coins, hint packs, and the themes, each
// page as core chose it, with the shop's message on top.
import QtQuick
import Sapper

Item {
    id: shop

    readonly property ElementProxy open: Core.element("toast/shop/open")
    readonly property ElementProxy boosters: Core.element("shop/page/coins")
    readonly property ElementProxy hints: Core.element("shop/page/hints")
    readonly property ElementProxy themes: Core.element("shop/page/themes")

    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    Shield {}

    Bevel {
        id: header

        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12

        Sprite {
            name: "shop"
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 140
        }

        Caption {
            objectName: "shop/title"
            x: 210
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            fontSizeMode: Text.HorizontalFit
            text: Core.caption("SHOP_TITLE").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }

        CoinCounter {
            path: "shop/coins"
            anchors.right: close.left
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
        }

        DialogButton {
            id: close

            objectName: "shop/close"
            action: "GameUI.GoShopToHome"
            sprite: "close"
            anchors.right: parent.right
            anchors.rightMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
        }
    }

    Row {
        x: 30
        y: 330
        width: 1020
        spacing: 15

        ShopTab {
            marker: "shop/tab/coins"
            label: "SHOP_TAB_BOOSTERS"
            action: "ShopManager.CoinsTab"
            width: (parent.width - 30) / 3
        }

        ShopTab {
            marker: "shop/tab/hints"
            label: "SHOP_TAB_HINTS"
            action: "ShopManager.HintsTab"
            width: (parent.width - 30) / 3
        }

        ShopTab {
            marker: "shop/tab/themes"
            label: "SHOP_TAB_THEMES"
            action: "ShopManager.ThemesTab"
            width: (parent.width - 30) / 3
        }
    }

    ShopList {
        objectName: shop.boosters.path
        visible: shop.boosters.active
        scroll: "shop/page/coins/scroll"
        opened: shop.open.active

        Bevel {
            readonly property ElementProxy row: Core.element("shop/freeCoins")

            objectName: row.path
            visible: row.active
            width: parent.width
            height: 170
            edge: 10
            face: Core.palette.chosenFace

            Sprite {
                name: "coin"
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 110
            }

            Column {
                x: 182
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Caption {
                    text: Core.caption("SHOP_FREE_COINS").text
                    color: Core.palette.ink
                    bold: true
                    font.pixelSize: 50
                }

                Caption {
                    objectName: "shop/freeCoins/amount"
                    text: Core.element("shop/freeCoins/amount").text
                    color: Core.palette.inkChosen
                    bold: true
                    font.pixelSize: 46
                }
            }

            BevelButton {
                objectName: "shop/freeCoins/button"
                action: "ShopManager.FreeCoinsButton"
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 330
                height: 140

                Row {
                    anchors.centerIn: parent
                    spacing: 14

                    Sprite {
                        name: "play"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 70
                        height: 70
                    }

                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 200)
                        fontSizeMode: Text.HorizontalFit
                        text: Core.caption("SHOP_WATCH_VIDEO").text
                        color: Core.palette.ink
                        bold: true
                        font.pixelSize: 40
                    }
                }
            }
        }

        Repeater {
            model: [
                { item: "HintBoosterX1", icon: "hint", title: "SHOP_HINTS", stock: "shop/hints", buy: "PurchaseHintBoosterX1" },
                { item: "HintBoosterX3", icon: "hint", title: "SHOP_HINTS", stock: "shop/hints", buy: "PurchaseHintBoosterX3" },
                { item: "BullseyeBoosterX1", icon: "bullseye", title: "SHOP_BULLSEYES", stock: "shop/bullseyes", buy: "PurchaseBullseyeBoosterX1" },
                { item: "BullseyeBoosterX3", icon: "bullseye", title: "SHOP_BULLSEYES", stock: "shop/bullseyes", buy: "PurchaseBullseyeBoosterX3" },
                { item: "SkipBoosterX1", icon: "skip", title: "SHOP_SKIPS", stock: "shop/skips", buy: "PurchaseSkipBoosterX1" },
                { item: "SkipBoosterX3", icon: "skip", title: "SHOP_SKIPS", stock: "shop/skips", buy: "PurchaseSkipBoosterX3" }
            ]

            ShopRow {
                required property var modelData

                objectName: "shop/row/" + modelData.item
                item: modelData.item
                icon: modelData.icon
                title: Core.caption(modelData.title).text
                stockPath: modelData.stock
                buy.action: "GameEconomy." + modelData.buy
            }
        }
    }

    ShopList {
        objectName: shop.hints.path
        visible: shop.hints.active
        scroll: "shop/page/hints/scroll"
        opened: shop.open.active

        Repeater {
            model: [
                { item: "Hints1", buy: "PurchaseHint1" },
                { item: "Hints2", buy: "PurchaseHint2" },
                { item: "Hints5", buy: "PurchaseHint5" },
                { item: "Hints10", buy: "PurchaseHint10" },
                { item: "Hints20", buy: "PurchaseHint20" },
                { item: "Hints50", buy: "PurchaseHint50" },
                { item: "HintsSpecialOffer", buy: "PurchaseHintSpecialOffer" }
            ]

            ShopRow {
                required property var modelData
                readonly property bool offer: modelData.item === "HintsSpecialOffer"

                objectName: "shop/row/" + modelData.item
                item: modelData.item
                icon: "hint"
                title: Core.caption(offer ? "SHOP_SPECIAL_OFFER" : "SHOP_HINTS").text
                stockPath: "shop/hints"
                featured: offer
                buy.action: "GameEconomy." + modelData.buy
            }
        }
    }

    Item {
        objectName: shop.themes.path
        visible: shop.themes.active
        x: 30
        y: 500
        width: 1020
        height: 1390

        Row {
            id: themeTabs

            width: parent.width
            spacing: 15

            ShopTab {
                marker: "shop/tab/themesCommon"
                label: "SHOP_THEMES_COMMON"
                action: "ShopManager.ThemesCommonTab"
                width: (parent.width - 15) / 2
                height: 120
            }

            ShopTab {
                marker: "shop/tab/themesEpic"
                label: "SHOP_THEMES_EPIC"
                action: "ShopManager.ThemesEpicTab"
                width: (parent.width - 15) / 2
                height: 120
            }
        }

        CoreGroup {
            path: "shop/page/themesCommon"
            y: 150
            width: parent.width

            Flow {
                width: parent.width
                spacing: 15

                Repeater {
                    model: ["Modern", "Night", "Blue", "Sepia", "Meadow"]

                    ThemeCard {
                        id: commonCard

                        required property string modelData

                        theme: modelData

                        PriceButton {
                            pricePath: "shop/theme/" + commonCard.theme + "/price"
                            action: "GameEconomy.PurchaseTheme" + commonCard.theme
                            width: parent.width
                            height: parent.height
                        }
                    }
                }
            }
        }

        CoreGroup {
            path: "shop/page/themesEpic"
            y: 150
            width: parent.width

            Caption {
                id: epicNote

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Core.caption("SHOP_EPIC_UNLOCK").text
                color: Core.palette.panelInk
                font.pixelSize: 48
            }

            Row {
                y: epicNote.height + 40
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 15

                Repeater {
                    model: ["Halloween", "Retro"]

                    ThemeCard {
                        id: epicCard

                        required property string modelData

                        theme: modelData

                        BevelButton {
                            id: watch

                            objectName: "shop/theme/" + epicCard.theme + "/watch"
                            action: "GameEconomy.RvCounter"
                            argument: epicCard.theme
                            sprite: "play"
                            iconScale: 0.6
                            width: parent.width
                            height: parent.height

                            // Videos watched towards the theme, "n/3".
                            CoreText {
                                path: "shop/epic/rvCounter" + watch.argument
                                anchors.right: parent.right
                                anchors.rightMargin: 20
                                anchors.verticalCenter: parent.verticalCenter
                                color: Core.palette.ink
                                bold: true
                                font.pixelSize: 40
                            }
                        }
                    }
                }
            }
        }
    }

    DialogBox {
        path: "shop/dialog"
        opacity: element.alpha
        anchors.fill: parent
        boxWidth: 800

        Caption {
            objectName: "shop/dialog/text"
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: Core.caption(Core.element("shop/dialog/text").text).text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 58
        }

        DialogButton {
            objectName: "shop/dialog/ok"
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: "tick"
            action: "ShopManager.HideDialog"
        }
    }
}
