// One of the painted interface sprites, by name, painted again when a theme replaces the palette.
import QtQuick
import Sapper

Image {
    required property string name

    source: name !== "" ? "image://sprite/" + name + "/" + Core.palette.revision : ""
    sourceSize.width: Math.max(64, Math.round(width * 1.5))
    sourceSize.height: Math.max(64, Math.round(height * 1.5))
    smooth: true
}
