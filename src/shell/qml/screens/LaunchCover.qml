// Over the whole window while the game gets ready: the screens' background and the game's name,
// taking every press.
import QtQuick
import Sapper

CoreRect {
    id: cover

    path: "loading/cover"

    Shield {
    }

    Caption {
        text: Core.caption("APP_TITLE").text
        bold: true
        color: Core.palette.titleStart
        // The reference canvas's 1080 units across, however wide the window.
        font.pixelSize: Math.round(140 * Math.min(cover.width / 1080, cover.height / 1920))
        anchors.centerIn: parent
    }
}
