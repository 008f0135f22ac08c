// A dialog's button: the bevelled icon button at the size dialogs give their choices.
import QtQuick

BevelButton {
    width: 380
    height: 150
}
