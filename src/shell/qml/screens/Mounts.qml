// Where every screen built by its own owner is mounted: the panel element navigation drives
// (shown, slid, faded) and the file that fills it. An owner adds its one line here; its file is
// plain content that fills the panel.
//   pages:   the home row's side pages, one screen each
//   toasts:  over home or a game on the toast layer; settings pages slide over the settings toast
//   panels:  full-screen pages and panels over the game
// Panel paths navigation owns and shows, for files still to come:
//   home/page/collection, home/page/events (events),
//   toast/settings and toast/settings/topbar (dialogs), toast/shop
//   (shop), toast/settings/themes (shop), toast/settings/language and toast/settings/privacy
//   (dialogs), page/medal and page/eventWin (events), page/leaderboard (rewards),
//   panel/purchaseHints and panel/hintsPurchased (shop), panel/eventDialog (events).
import QtQuick

QtObject {
    readonly property var pages: [
        {path: "home/page/calendar", file: Qt.resolvedUrl("CalendarPage.qml")},
    ]
    readonly property var toasts: [
        {path: "toast/stats", file: Qt.resolvedUrl("StatsScreen.qml")},
        {path: "toast/awards", file: Qt.resolvedUrl("AwardsToast.qml")},
        {path: "toast/shop", file: Qt.resolvedUrl("ShopToast.qml")},
        {path: "toast/settings/themes", file: Qt.resolvedUrl("ThemesPage.qml")},
    ]
    readonly property var panels: [
        {path: "panel/purchaseHints", file: Qt.resolvedUrl("../shop/PurchaseHintsPanel.qml")},
        {path: "panel/hintsPurchased", file: Qt.resolvedUrl("../shop/HintsPurchasedPanel.qml")},
    ]
}
