// One custom-board slider: its symbol, the slider over core's range and value, and core's label.
import QtQuick
import QtQuick.Controls
import Sapper

Item {
    id: row

    required property string name
    // What the row shows before its slider: a symbol caption's key or a sprite.
    property string symbol
    property string sprite
    // The action a moved slider runs with its value.
    required property string action
    readonly property ElementProxy slider: Core.element("newgame/slider/" + name)
    readonly property ElementProxy label: Core.element("newgame/label/" + name)

    height: 140

    Text {
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.symbol !== "" ? Core.caption(row.symbol).text : ""
        color: Core.palette.ink
        // The arrows are symbols, not words: drawn in a family that has them in every language.
        font.family: "DejaVu Sans"
        font.pixelSize: 84
        font.bold: true
    }

    Sprite {
        name: row.sprite
        visible: row.sprite !== ""
        width: 96
        height: 96
        x: 7
        anchors.verticalCenter: parent.verticalCenter
    }

    Slider {
        id: control

        objectName: row.slider.path
        x: 120
        width: parent.width - 120 - 160
        height: parent.height
        from: row.slider.size.width
        to: row.slider.size.height
        stepSize: 1
        value: row.slider.fill
        onMoved: Core.invoke(row.action, value)

        background: Rectangle {
            x: control.leftPadding
            y: control.topPadding + control.availableHeight / 2 - height / 2
            width: control.availableWidth
            height: 22
            radius: 11
            color: Core.palette.faceShade

            Rectangle {
                width: control.visualPosition * parent.width
                height: parent.height
                radius: 11
                color: Core.palette.accent
            }
        }

        handle: Bevel {
            x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
            y: control.topPadding + control.availableHeight / 2 - height / 2
            width: 84
            height: 84
            edge: 8
            sunken: control.pressed
        }
    }

    Counter {
        path: row.label.path
        fontScale: 2.2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 100
    }
}
