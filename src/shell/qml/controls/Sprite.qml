// One of the painted interface sprites, by name.
import QtQuick

Image {
    required property string name

    source: name !== "" ? "image://sprite/" + name : ""
    sourceSize.width: Math.max(64, Math.round(width * 1.5))
    sourceSize.height: Math.max(64, Math.round(height * 1.5))
    smooth: true
}
