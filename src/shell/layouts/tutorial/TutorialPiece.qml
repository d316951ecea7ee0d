import QtQuick
import Pulsara.Catalogue

// A piece of the catalogue about this point, with the editor's ring if it is selected.
Item {
    id: piece

    property string drumKitId
    // Of its hoop or edge.
    property real radius: 100
    property bool selected: false
    readonly property real worldUnit: radius / PieceArt.Radius(drumKitId)

    Loader {
        anchors.centerIn: parent
        width: 2.85 * piece.radius
        height: width
        active: piece.selected
        sourceComponent: SpritePicture { name: "selection" }
    }
    PiecePicture {
        anchors.centerIn: parent
        drumKitId: piece.drumKitId
        worldUnit: piece.worldUnit
        preview: piece.worldUnit <= 56
        // Unless the piece is on the stage already, reading its picture would hold up the page.
        asynchronous: true
    }
}
