// The tutorial's pointing hand, drawn as one outline; its fingertip is at (32, 6).
import QtQuick
import Sapper

Canvas {
    width: 160
    height: 210

    readonly property color paper: Core.palette.inkLight
    readonly property color outline: Core.palette.panel
    onPaperChanged: requestPaint()
    onOutlineChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.translate(10, 6);
        ctx.beginPath();
        ctx.moveTo(0, 22);
        ctx.arc(22, 22, 22, Math.PI, 0, false);
        ctx.lineTo(44, 86);
        ctx.arc(57, 88, 13, Math.PI, 0, false);
        ctx.arc(83, 92, 13, Math.PI, 0, false);
        ctx.arc(109, 98, 13, Math.PI, 0, false);
        ctx.lineTo(122, 162);
        ctx.arc(90, 162, 32, 0, Math.PI / 2, false);
        ctx.lineTo(32, 194);
        ctx.arc(32, 162, 32, Math.PI / 2, Math.PI, false);
        ctx.lineTo(0, 132);
        ctx.lineTo(-8, 122);
        ctx.lineTo(0, 98);
        ctx.closePath();
        ctx.fillStyle = paper;
        ctx.fill();
        ctx.lineWidth = 6;
        ctx.lineJoin = "round";
        ctx.strokeStyle = outline;
        ctx.stroke();
        // The folded fingers' creases.
        ctx.lineWidth = 4;
        ctx.beginPath();
        for (const x of [70, 96]) {
            ctx.moveTo(x, 92);
            ctx.lineTo(x, 118);
        }
        ctx.stroke();
    }
}
