import QtQuick
import Pulsara.Catalogue
import Pulsara.Engine

// The ring around the selected piece.
DrumKitUI {
    id: ring

    // That of the line in the picture, in world units.
    readonly property real pictureRadius: 2

    objectName: "selectionRing"

    SpritePicture {
        x: -width / 2
        y: -height / 2
        name: "selection"
        scale: ring.radius / ring.pictureRadius
    }
}
