// A buy button: the coin and the price core filled in, pressed to run the purchase.
import QtQuick
import Sapper

BevelButton {
    id: button

    required property string pricePath
    readonly property ElementProxy price: Core.element(pricePath)

    width: 330
    height: 130

    Row {
        anchors.centerIn: parent
        spacing: 16

        Sprite {
            name: "coin"
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            height: 76
        }

        Caption {
            objectName: button.pricePath
            anchors.verticalCenter: parent.verticalCenter
            text: button.price.text
            color: Core.palette.ink
            bold: true
            font.pixelSize: 54
        }
    }
}
