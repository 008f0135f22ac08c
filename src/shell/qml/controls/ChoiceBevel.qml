// The bevel behind one of several choices (a difficulty, a statistics tab): pressed in and lit
// while it is the chosen one.
import QtQuick

Bevel {
    property bool chosen

    edge: 8
    sunken: chosen
    face: chosen ? "#d8e6ff" : "#c0c0c0"
}
