// Every element of one of core's effect layers, drawn from its state alone: its sprite (or a patch
// of its colour without one) centred on its position, sized, scaled, turned and faded, and its
// caption when it has one. Core grows a layer while more effects show at once.
pragma ComponentBehavior: Bound
import QtQuick
import Sapper

Item {
    id: effects

    required property string name
    readonly property string prefix: "fx/" + name + "/"
    property int count: Core.count(prefix)

    Connections {
        target: Core

        function onSynced() {
            effects.count = Core.count(effects.prefix)
        }
    }

    Repeater {
        model: effects.count

        Item {
            id: effect

            required property int index
            readonly property ElementProxy element: Core.element(effects.prefix + index)

            objectName: element.path
            visible: element.active
            opacity: element.alpha
            z: element.order
            width: element.size.width
            height: element.size.height
            x: element.position.x - width / 2
            y: element.position.y - height / 2
            rotation: element.rotation
            transform: Scale {
                origin.x: effect.width / 2
                origin.y: effect.height / 2
                xScale: effect.element.scale.x
                yScale: effect.element.scale.y
            }

            Sprite {
                anchors.fill: parent
                name: effect.visible ? effect.element.sprite : ""
                visible: name !== ""
            }

            Rectangle {
                anchors.fill: parent
                visible: effect.element.sprite === ""
                color: effect.element.color
            }

            Caption {
                anchors.fill: parent
                anchors.margins: 18
                visible: effect.element.text !== ""
                text: visible ? Core.caption(effect.element.text).text : ""
                color: Core.palette.ink
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                font.pixelSize: 40
            }
        }
    }
}
