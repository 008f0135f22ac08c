// Interface text in the font core chose for the current language's script, in its regular or
// bold cut; the one place that names where the family comes from.
import QtQuick
import Sapper

Text {
    // Set instead of font.bold, so the family follows the cut.
    property bool bold: false
    readonly property ElementProxy face: Core.element(bold ? "font/bold" : "font/regular")
    readonly property string family: face.font

    font.family: family
    font.bold: bold
}
