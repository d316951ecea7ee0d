pragma ComponentBehavior: Bound

import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Engine

// Any piece of the catalogue on the drum surface. The root is a point, the piece's centre.
DrumKit {
    id: piece

    objectName: drumKitId
    image: picture
    imgAlt: altMarker
    imgMute: muteMarker
    // The picture decodes beside the main thread, so that a kit of many pieces costs no long frame;
    // until it is ready nothing of the piece shows, markers included.
    opacity: picture.drawn ? 1 : 0

    // Where the scene graph draws geometry, the picture's textures are drawn split by PictureCutout,
    // whose opaque middle spares the rasteriser what lies beneath it; the Images then draw nothing.
    readonly property bool cut: GraphicsInfo.api !== GraphicsInfo.Software
    // The screen's pixels over the picture's width, at the bottom of a press.
    readonly property real shownWidth: picture.width * StageInfo.shownPixelsPerUnit * piece.scale * 0.9

    PiecePicture {
        id: picture
        x: -width / 2
        y: -height / 2
        drumKitId: piece.drumKitId
        shownScale: piece.scale
        asynchronous: !wasDrawn
        opacity: piece.cut ? 0 : 1
    }
    // Made only where they draw.
    Repeater {
        model: piece.cut ? [picture, picture.largeImage] : []

        PictureCutout {
            required property Image modelData

            x: picture.x
            y: picture.y
            width: picture.width
            height: picture.height
            // The press scales the picture.
            scale: picture.scale
            source: modelData
            drumKitId: piece.drumKitId
            shownWidth: piece.shownWidth
        }
    }
    Node {
        id: altMarker
        objectName: "altMarker"
        active: false
        // A pedal lies on the floor, and its zones neither turn nor grow with the cymbals.
        z: piece.hasPedal ? -1 : 0
        scale: piece.hasPedal && piece.scale > 0 ? 1 / piece.scale : 1
        rotation: -piece.rotation

        SpritePicture {
            x: -width / 2
            y: -height / 2
            name: piece.hasPedal ? "marker_pedal" : "marker_rim"
        }
    }
    Node {
        id: muteMarker
        objectName: "muteMarker"
        active: false
        rotation: -piece.rotation

        SpritePicture {
            x: -width / 2
            y: -height / 2
            name: "marker_mute"
        }
    }
}
