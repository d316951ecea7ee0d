import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// A piece of the catalogue about this point, with the editor's ring if it is selected.
Item {
    id: piece

    property string drumKitId
    // Of its hoop or edge.
    property real radius: 100
    property bool selected: false
    readonly property real worldUnit: radius / PieceArt.Radius(drumKitId)

    PiecePicture {
        anchors.centerIn: parent
        drumKitId: piece.drumKitId
        worldUnit: piece.worldUnit
        preview: piece.worldUnit <= 56
    }
    Rectangle {
        anchors.centerIn: parent
        visible: piece.selected
        width: 2.4 * piece.radius
        height: width
        radius: width / 2
        color: "transparent"
        border { color: Theme.accent; width: 3 * Theme.outlineWidth }
    }
}
