import QtQuick
import Pulsara.Catalogue

// A piece whose hoop or edge is as wide as this item; its shell and shadow reach beyond.
Item {
    id: thumbnail

    property alias drumKitId: picture.drumKitId

    height: width

    PiecePicture {
        id: picture
        anchors.centerIn: parent
        worldUnit: drumKitId === "" ? 0 : thumbnail.width / (2 * PieceArt.Radius(drumKitId))
        preview: thumbnail.width <= 200
    }
}
