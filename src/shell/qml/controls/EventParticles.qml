// The theme's particles as core moves them: soft round dots of their size and colour.
import QtQuick
import Sapper

Item {
    Repeater {
        model: Core.count("event/fx/particle/")

        Rectangle {
            required property int index
            readonly property ElementProxy dot: Core.element("event/fx/particle/" + index)

            visible: dot.active
            x: dot.position.x
            y: dot.position.y
            width: dot.size.width
            height: dot.size.height
            radius: Math.min(width, height) / 2
            color: dot.color
        }
    }
}
