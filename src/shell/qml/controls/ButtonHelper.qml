// A button's helper from core's kit, laid over the button it sits in: core picks its sounds and
// moves it (sunk under the finger, sprung back on a click, pulsing, hopping), and a sheen slides
// over it when core gives it one. The button calls press(), click() and release(), and puts
// `shift` and `grow` in its transform.
import QtQuick
import Sapper

Item {
    id: helper

    // The button's name in core: its action, and its argument after a space.
    required property string name
    property ElementProxy motion: null
    property ElementProxy sheen: null

    function attach() {
        if (name === "") {
            motion = null;
            sheen = null;
            return;
        }
        Core.invoke("ButtonHelper.Attach", name);
        motion = Core.element("button/" + name);
        const shine = "button/" + name + "/sheen";
        sheen = Core.has(shine) ? Core.element(shine) : null;
    }
    function press() {
        if (name !== "")
            Core.invoke("ButtonHelper.Press", name);
    }
    function click() {
        if (name !== "")
            Core.invoke("ButtonHelper.Click", name);
    }
    function release() {
        if (name !== "")
            Core.invoke("ButtonHelper.Release", name);
    }

    anchors.fill: parent
    clip: true
    onNameChanged: attach()
    Component.onCompleted: attach()

    // The button's own transform list takes these two, so its own scale and place stay its own.
    readonly property Translate shift: Translate {
        x: helper.motion ? helper.motion.position.x : 0
        y: helper.motion ? helper.motion.position.y : 0
    }
    readonly property Scale grow: Scale {
        origin.x: helper.width / 2
        origin.y: helper.height / 2
        xScale: helper.motion ? helper.motion.scale.x : 1
        yScale: helper.motion ? helper.motion.scale.y : 1
    }

    // A light band sliding across the face, its x in button widths.
    Rectangle {
        visible: helper.sheen !== null && helper.sheen.position.x > -1 && helper.sheen.position.x < 1
        width: helper.width * 0.35
        height: helper.height * 3
        anchors.verticalCenter: parent.verticalCenter
        x: helper.sheen ? (helper.width - width) / 2 + helper.sheen.position.x * helper.width : 0
        rotation: 20
        opacity: 0.45
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: "white" }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
}
