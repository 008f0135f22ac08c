// A trophy cup painted by our own code in the colour core chose: a month's colour, or grey.
import QtQuick

Canvas {
    id: cup

    property color colour
    property color shine: Qt.lighter(colour, 1.35)
    property color shade: Qt.darker(colour, 1.35)

    onColourChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const w = width, h = height;
        // Handles.
        ctx.strokeStyle = shade;
        ctx.lineWidth = w * 0.07;
        ctx.beginPath();
        ctx.arc(w * 0.22, h * 0.3, w * 0.14, Math.PI * 0.5, Math.PI * 1.5);
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(w * 0.78, h * 0.3, w * 0.14, -Math.PI * 0.5, Math.PI * 0.5);
        ctx.stroke();
        // Bowl.
        ctx.fillStyle = colour;
        ctx.beginPath();
        ctx.moveTo(w * 0.2, h * 0.08);
        ctx.lineTo(w * 0.8, h * 0.08);
        ctx.bezierCurveTo(w * 0.8, h * 0.45, w * 0.65, h * 0.58, w * 0.5, h * 0.6);
        ctx.bezierCurveTo(w * 0.35, h * 0.58, w * 0.2, h * 0.45, w * 0.2, h * 0.08);
        ctx.fill();
        // Shine on the bowl.
        ctx.fillStyle = shine;
        ctx.beginPath();
        ctx.moveTo(w * 0.3, h * 0.13);
        ctx.lineTo(w * 0.4, h * 0.13);
        ctx.bezierCurveTo(w * 0.4, h * 0.35, w * 0.45, h * 0.47, w * 0.5, h * 0.52);
        ctx.bezierCurveTo(w * 0.38, h * 0.48, w * 0.3, h * 0.36, w * 0.3, h * 0.13);
        ctx.fill();
        // Stem and base.
        ctx.fillStyle = shade;
        ctx.fillRect(w * 0.45, h * 0.58, w * 0.1, h * 0.16);
        ctx.fillStyle = colour;
        ctx.fillRect(w * 0.3, h * 0.74, w * 0.4, h * 0.08);
        ctx.fillStyle = shade;
        ctx.fillRect(w * 0.24, h * 0.82, w * 0.52, h * 0.1);
    }
}
