// Where every screen built by its own owner is mounted: the panel element navigation drives
// (shown, slid, faded) and the file that fills it. An owner adds its one line here; its file is
// plain content that fills the panel.
//   pages:   the home row's side pages, one screen each
//   toasts:  over home or a game on the toast layer; settings pages slide over the settings toast
//   panels:  full-screen pages and panels over the game
// Panel paths navigation owns and shows, for files still to come:
//   home/page/collection,
//   toast/settings and toast/settings/topbar (dialogs), toast/settings/language and
//   toast/settings/privacy (dialogs), panel/purchaseHints and panel/hintsPurchased (shop).
import QtQuick

QtObject {
    // The file listed for a panel, or none.
    function fileFor(list, path) {
        const found = list.find(entry => entry.path === path);
        return found ? found.file : "";
    }

    readonly property var pages: [
        {path: "home/page/calendar", file: Qt.resolvedUrl("CalendarPage.qml")},
        {path: "home/page/events", file: Qt.resolvedUrl("EventsPage.qml")},
    ]
    // Later lines lie over earlier ones: the settings pages over the toast, the top bar over
    // the pages it heads, the privacy page (with its own heading) over everything.
    readonly property var toasts: [
        {path: "toast/stats", file: Qt.resolvedUrl("StatsScreen.qml")},
        {path: "toast/awards", file: Qt.resolvedUrl("AwardsToast.qml")},
        {path: "toast/leaderboard", file: Qt.resolvedUrl("LeaderboardScreen.qml")},
        {path: "toast/shop", file: Qt.resolvedUrl("ShopToast.qml")},
        {path: "toast/settings", file: Qt.resolvedUrl("SettingsToast.qml")},
        {path: "toast/settings/themes", file: Qt.resolvedUrl("ThemesPage.qml")},
        {path: "toast/settings/language", file: Qt.resolvedUrl("LanguagePage.qml")},
        {path: "toast/settings/topbar", file: Qt.resolvedUrl("SettingsTopBar.qml")},
        {path: "toast/settings/privacy", file: Qt.resolvedUrl("PrivacyPage.qml")},
    ]
    readonly property var panels: [
        {path: "panel/help", file: Qt.resolvedUrl("HelpDialog.qml")},
        {path: "page/eventWin", file: Qt.resolvedUrl("EventWinPanel.qml")},
        {path: "page/medal", file: Qt.resolvedUrl("MedalPage.qml")},
        {path: "panel/eventDialog", file: Qt.resolvedUrl("EventSummary.qml")},
        {path: "panel/purchaseHints", file: Qt.resolvedUrl("../shop/PurchaseHintsPanel.qml")},
        {path: "panel/hintsPurchased", file: Qt.resolvedUrl("../shop/HintsPurchasedPanel.qml")},
        {path: "page/tutorial", file: Qt.resolvedUrl("TutorialScreen.qml")},
        {path: "panel/rewatchTutorial", file: Qt.resolvedUrl("RewatchTutorialPanel.qml")},
    ]
}
