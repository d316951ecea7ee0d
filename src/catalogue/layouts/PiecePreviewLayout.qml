import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// A piece in the miniature of a preset card, where a world unit is 48.5 canvas units.
Node {
    property alias drumKitId: picture.drumKitId

    width: picture.width
    height: picture.height

    PiecePicture {
        id: picture
        preview: true
        worldUnit: 48.5
        // A list decodes hundreds of these as it scrolls: not on the main thread, and no larger than drawn.
        asynchronous: true
        sourceSize.width: Math.ceil(width * StageInfo.pixelsPerUnit)
    }
}
