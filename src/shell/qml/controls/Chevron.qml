// A bevelled arrow button for stepping between months; shown and pressed as its element says.
import QtQuick
import Sapper

BevelButton {
    id: chevron

    required property string path
    property bool pointsLeft: false
    readonly property ElementProxy element: Core.element(path)

    objectName: path
    visible: element.active
    width: 150
    height: 150

    Canvas {
        anchors.centerIn: parent
        width: parent.width * 0.42
        height: width
        readonly property color ink: Core.palette.ink
        onInkChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = ink;
            ctx.lineWidth = width * 0.2;
            ctx.lineCap = "round";
            ctx.lineJoin = "round";
            ctx.beginPath();
            const a = chevron.pointsLeft ? width * 0.72 : width * 0.28;
            const b = chevron.pointsLeft ? width * 0.28 : width * 0.72;
            ctx.moveTo(a, height * 0.12);
            ctx.lineTo(b, height * 0.5);
            ctx.lineTo(a, height * 0.88);
            ctx.stroke();
        }
    }
}
