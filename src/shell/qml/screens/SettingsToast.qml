// The settings toast under its top bar: the five switches as core shows them, and the entries to
// the themes and language pages (with the current theme's and language's icons), support mail
// and the privacy page.
import QtQuick
import Sapper

Item {
    Rectangle {
        anchors.fill: parent
        color: Core.palette.panel
    }

    Shield {}

    Column {
        x: 30
        y: 330
        width: parent.width - 60
        spacing: 18

        Repeater {
            // Each switch: its core name, icon, caption and the action its tap runs.
            model: [
                { name: "sound", icon: "sound", caption: "SETTINGS_SOUND", action: "GameUI.ToggleSound" },
                { name: "music", icon: "music", caption: "SETTINGS_MUSIC", action: "SettingsManager.SetMusic" },
                { name: "vibration", icon: "vibration", caption: "SETTINGS_VIBRATION", action: "SettingsManager.SetVibration" },
                { name: "questionmark", icon: "question", caption: "SETTINGS_QUESTIONMARK", action: "GameUI.ToggleQuestionMark" },
                { name: "batterySaver", icon: "battery", caption: "SETTINGS_BATTERYSAVER", action: "GameUI.ToggleBatterySaver" }
            ]

            SettingRow {
                id: switchRow

                required property var modelData

                objectName: "settings/row/" + modelData.name
                width: parent.width
                icon: modelData.icon
                caption: modelData.caption
                action: modelData.action

                SettingSwitch {
                    path: "settings/" + switchRow.modelData.name
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Item {
            width: parent.width
            height: 12
        }

        SettingRow {
            objectName: "settings/row/themes"
            width: parent.width
            icon: Core.element("settings/themes/icon").sprite
            caption: "SETTINGS_THEMES"
            action: "GameUI.GoSettingsToThemes"

            Sprite {
                name: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
            }
        }

        SettingRow {
            objectName: "settings/row/language"
            width: parent.width
            icon: Core.element("settings/languageIcon").sprite
            caption: "SETTINGS_LANGUAGE"
            action: "GameUI.GoSettingsToLanguage"

            Sprite {
                name: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
            }
        }

        SettingRow {
            objectName: "settings/row/support"
            width: parent.width
            icon: "mail"
            caption: "SETTINGS_SUPPORT"
            action: "SettingsManager.ShowSupport"
        }

        SettingRow {
            objectName: "settings/row/privacy"
            width: parent.width
            icon: "privacy"
            caption: "SETTINGS_PRIVACY"
            action: "GameUI.GoHomeToPrivacy"

            Sprite {
                name: "chevron"
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
            }
        }
    }
}
