import QtQuick
import Pulsara.Catalogue

// A piece fitted into a square, whatever its real size. Only its shadow reaches beyond.
Item {
    id: thumbnail

    property alias drumKitId: picture.drumKitId
    property alias asynchronous: picture.asynchronous

    height: width

    PiecePicture {
        id: picture
        anchors.centerIn: parent
        width: 1.14 * thumbnail.width
        preview: thumbnail.width <= 240
    }
}
