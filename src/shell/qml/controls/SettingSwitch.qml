// A settings switch as core moves it: the lit track fades in over the dark one and the knob
// slides from one end to the other (core's knob x runs from -15 off to +15 on).
import QtQuick
import Sapper

Item {
    id: toggle

    // "settings/<name>"
    required property string path
    readonly property ElementProxy track: Core.element(path + "/background")
    readonly property ElementProxy knob: Core.element(path + "/knob")
    // Canvas units per unit of core's knob travel.
    readonly property real travel: (width - height) / 30

    objectName: path
    width: 180
    height: 90

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Core.palette.panel
        border.color: Core.palette.faceShade
        border.width: 4
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Core.palette.accent
        opacity: toggle.track.alpha
    }

    Rectangle {
        objectName: toggle.knob.path
        width: toggle.height - 12
        height: width
        radius: width / 2
        y: 6
        x: (toggle.width - width) / 2 + toggle.knob.position.x * toggle.travel
        color: Core.palette.faceLit
        border.color: Core.palette.faceShade
        border.width: 4
    }
}
