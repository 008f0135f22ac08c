// The flying coins of a coin credit, at core's canvas positions, scales and fades, and the short
// trail where the last one lands. Core grows the pool of coins as it needs more at once.
import QtQuick
import Sapper

Item {
    id: layer

    property int coins: Core.count("coins/layer/")
    readonly property ElementProxy trail: Core.element("coins/trail")

    Connections {
        target: Core

        function onSynced() {
            layer.coins = Core.count("coins/layer/")
        }
    }

    Rectangle {
        objectName: layer.trail.path
        visible: layer.trail.active
        x: layer.trail.position.x - width / 2
        y: layer.trail.position.y - height / 2
        width: 220
        height: 220
        radius: 110
        color: Core.palette.coinTrail
    }

    Repeater {
        model: layer.coins

        Sprite {
            required property int index
            readonly property ElementProxy coin: Core.element("coins/layer/" + index)

            objectName: coin.path
            name: coin.sprite
            visible: coin.active
            opacity: coin.alpha
            scale: coin.scale.x
            width: 96
            height: 96
            x: coin.position.x - width / 2
            y: coin.position.y - height / 2
        }
    }
}
