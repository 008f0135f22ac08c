// Takes every press, of any button, so nothing under it is touched.
import QtQuick

MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
}
