// The one pressable bevelled button: it sinks under the finger with its icon and runs a named
// action with an optional argument; core's button helper gives it its sounds and motion.
import QtQuick
import Sapper

Item {
    id: button

    property string action
    property var argument
    property string sprite
    property real iconScale: 0.7
    // Whether a press runs the action; core-backed buttons bind it to their element.
    property bool live: true
    // Its helper's name in core: what it runs.
    property string helperName: action === "" ? ""
        : argument === undefined || argument === null || argument === "" ? action
        : action + " " + argument
    default property alias content: bevel.data

    transform: [helper.shift, helper.grow]

    Bevel {
        id: bevel

        anchors.fill: parent
        sunken: touch.pressed
        edge: Math.max(6, Math.min(parent.width, parent.height) * 0.07)

        Sprite {
            id: icon

            name: button.sprite
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: touch.pressed ? 3 : 0
            anchors.verticalCenterOffset: touch.pressed ? 3 : 0
            width: Math.min(parent.width, parent.height) * button.iconScale
            height: width
            visible: button.sprite !== ""
        }
    }

    ButtonHelper {
        id: helper

        name: button.helperName
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        enabled: button.live && button.action !== ""
        onPressed: helper.press()
        onCanceled: helper.release()
        onReleased: if (!containsMouse) helper.release()
        // The helper's sound first, so an action's own sound is the one heard.
        onClicked: {
            helper.click();
            Core.invoke(button.action, button.argument);
        }
    }
}
