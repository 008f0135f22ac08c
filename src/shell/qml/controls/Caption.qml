// Interface text in the game's system font; the one place that names the family.
import QtQuick

Text {
    readonly property string family: "Noto Sans"

    font.family: family
}
