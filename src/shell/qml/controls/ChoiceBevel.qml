// The bevel behind one of several choices (a difficulty, a statistics tab): pressed in and lit
// while it is the chosen one.
import QtQuick
import Sapper

Bevel {
    property bool chosen

    edge: 8
    sunken: chosen
    face: chosen ? Core.palette.chosenFace : Core.palette.face
}
