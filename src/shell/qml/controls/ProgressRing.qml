// A day's ring, painted by our own code from core's sprite name and fill: a track with the share
// played ("dayInProgress", "tropyInProgress"), a full disc for the selected day ("dayCurrent"),
// or a gold disc with a tick for a won day ("dayComplete", "trophyComplete").
import QtQuick
import Sapper

Canvas {
    id: ring

    property string sprite
    property real fill: 0
    readonly property bool won: sprite === "dayComplete" || sprite === "trophyComplete"
    readonly property bool disc: sprite === "dayCurrent"
    readonly property color track: Core.palette.faceShade
    readonly property color arc: Core.palette.accent
    readonly property color gold: Core.palette.gold
    readonly property color tick: Core.palette.inkLight

    onSpriteChanged: requestPaint()
    onFillChanged: requestPaint()
    onTrackChanged: requestPaint()
    onArcChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = Math.min(width, height) / 2;
        const cx = width / 2, cy = height / 2;
        const line = Math.max(4, r * 0.16);
        if (won || disc) {
            ctx.fillStyle = won ? gold : arc;
            ctx.beginPath();
            ctx.arc(cx, cy, r - 1, 0, 2 * Math.PI);
            ctx.fill();
            if (won) {
                ctx.strokeStyle = tick;
                ctx.lineWidth = line * 1.1;
                ctx.lineCap = "round";
                ctx.lineJoin = "round";
                ctx.beginPath();
                ctx.moveTo(cx - r * 0.42, cy + r * 0.02);
                ctx.lineTo(cx - r * 0.1, cy + r * 0.34);
                ctx.lineTo(cx + r * 0.45, cy - r * 0.3);
                ctx.stroke();
            }
            return;
        }
        ctx.lineWidth = line;
        ctx.strokeStyle = track;
        ctx.beginPath();
        ctx.arc(cx, cy, r - line / 2, 0, 2 * Math.PI);
        ctx.stroke();
        if (fill > 0) {
            ctx.strokeStyle = arc;
            ctx.lineCap = "round";
            ctx.beginPath();
            ctx.arc(cx, cy, r - line / 2, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(1, fill));
            ctx.stroke();
        }
    }
}
