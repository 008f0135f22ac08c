// One of the painted interface sprites, by name, painted again when a theme replaces the palette.
// It is asked for once its layout has settled, so it is painted once, at its final size, rather
// than at each size the layout passes through.
import QtQuick
import Sapper

Image {
    required property string name
    property bool settled: false

    source: settled && name !== "" ? "image://sprite/" + name + "/" + Core.palette.revision : ""
    sourceSize.width: Math.max(64, Math.round(width * 1.5))
    sourceSize.height: Math.max(64, Math.round(height * 1.5))
    smooth: true
    Component.onCompleted: settled = true
}
