// A painted picture wider or taller than a square, asked for at its own aspect (within the 1024
// pixels a sprite is painted at), so its shapes keep their proportions; asked for once its layout
// has settled, so it is painted once.
import QtQuick
import Sapper

Image {
    required property string name
    property bool settled: false

    source: settled && name !== "" ? "image://sprite/" + name + "/" + Core.palette.revision : ""
    sourceSize.width: Math.min(1000, width)
    sourceSize.height: Math.min(1000, width) * height / Math.max(1, width)
    Component.onCompleted: settled = true
}
