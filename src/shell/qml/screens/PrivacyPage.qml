// The privacy page over the settings: its own heading with the way back, and the privacy policy
// and terms of use, each opening its page outside the game.
import QtQuick
import Sapper

Item {
    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    Shield {}

    Bevel {
        x: 30
        y: 70
        width: 1020
        height: 230
        edge: 12

        DialogButton {
            objectName: "settings/privacy/back"
            action: "GameUI.GoPrivacyToHome"
            sprite: "back"
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
        }

        Sprite {
            name: "privacy"
            x: 240
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
        }

        Caption {
            x: 390
            width: parent.width - x - 44
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            text: Core.caption("SETTINGS_PRIVACY").text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 80
        }
    }

    Column {
        x: 30
        y: 330
        width: parent.width - 60
        spacing: 18

        SettingRow {
            objectName: "settings/privacy/policy"
            width: parent.width
            icon: "privacy"
            caption: "SETTINGS_PRIVACYPOLICY"
            action: "GameUI.Privacy"
        }

        SettingRow {
            objectName: "settings/privacy/terms"
            width: parent.width
            icon: "terms"
            caption: "SETTINGS_TERMS"
            action: "GameUI.Terms"
        }

        SettingRow {
            objectName: "settings/privacy/choices"
            width: parent.width
            icon: "privacy"
            caption: "SETTINGS_PRIVACYCHOICES"
            action: "GameUI.ShowGDPR"
        }
    }
}
