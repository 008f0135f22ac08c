// An onboarding arrow as its core element shows it: under a control in the top half of the screen
// pointing up at it, over one in the lower half pointing down, bobbing towards it.
import QtQuick
import Sapper

Item {
    id: arrow

    required property string path
    // The control pointed at, and the item the arrow is placed on.
    property Item target
    required property Item within
    readonly property ElementProxy element: Core.element(path)
    readonly property point at: target ? target.mapToItem(within, 0, 0) : Qt.point(0, 0)
    readonly property bool up: !target || at.y + target.height / 2 < within.height / 2
    property real bob

    objectName: path
    visible: element.active
    width: 110
    height: 150
    x: target ? at.x + target.width / 2 - width / 2 : 0
    y: target ? (up ? at.y + target.height + 20 + bob : at.y - height - 20 - bob) : 0

    SequentialAnimation on bob {
        running: arrow.visible
        loops: Animation.Infinite
        NumberAnimation { to: 24; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutSine }
    }

    Canvas {
        anchors.fill: parent
        rotation: arrow.up ? 0 : 180
        readonly property color fill: Core.palette.gold
        readonly property color edge: Core.palette.ink
        onFillChanged: requestPaint()
        onEdgeChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            const w = width, h = height, stem = w * 0.2;
            ctx.reset();
            ctx.beginPath();
            ctx.moveTo(w / 2, 6);
            ctx.lineTo(w - 6, h * 0.48);
            ctx.lineTo(w / 2 + stem, h * 0.48);
            ctx.lineTo(w / 2 + stem, h - 6);
            ctx.lineTo(w / 2 - stem, h - 6);
            ctx.lineTo(w / 2 - stem, h * 0.48);
            ctx.lineTo(6, h * 0.48);
            ctx.closePath();
            ctx.fillStyle = fill;
            ctx.fill();
            ctx.lineWidth = 6;
            ctx.lineJoin = "round";
            ctx.strokeStyle = edge;
            ctx.stroke();
        }
    }
}
