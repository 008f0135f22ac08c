// A win dialog's reward offer: a golden button with the multiplier core writes, which opens the
// prize wheel.
import QtQuick
import Sapper

CoreButton {
    id: offer

    required property string label
    readonly property ElementProxy text: Core.element(label)

    action: "DialogManager.ShowSpinWheel"
    height: 150

    Row {
        anchors.centerIn: parent
        spacing: 30

        Sprite {
            name: "coin"
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 90
        }

        Caption {
            objectName: offer.text.path
            anchors.verticalCenter: parent.verticalCenter
            text: offer.text.text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 56
        }
    }
}
