// The settings language page: a row per language in its own name, core's tick on the chosen one,
// and a tap that switches to it.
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
        spacing: 16

        Repeater {
            model: Core.count("settings/language/row/")

            delegate: BevelButton {
                id: language

                required property int index
                readonly property ElementProxy row: Core.element("settings/language/row/" + index)
                readonly property ElementProxy tick: Core.element("settings/language/tick/" + row.text)

                objectName: "settings/language/" + row.text
                width: parent.width
                height: 150
                action: "LanguageManager.LanguageButtonPressed"
                argument: row.text

                Sprite {
                    name: language.row.text
                    x: 36
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96
                    height: 96
                }

                Caption {
                    x: 160
                    width: parent.width - x - 150
                    anchors.verticalCenter: parent.verticalCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 30
                    text: Core.caption(language.tick.text).text
                    color: Core.palette.ink
                    bold: language.tick.active
                    // Each language's name in its own script's font.
                    font.family: language.tick.font
                    font.pixelSize: 52
                }

                Sprite {
                    objectName: language.tick.path
                    name: "tick"
                    visible: language.tick.active
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 90
                }
            }
        }
    }
}
