import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// The picture of any piece, with its shell and shadow. It sizes itself by `worldUnit`; give it a
// width and a height to fit it into a cell instead.
Image {
    property string drumKitId
    // The small picture, which is sharp up to about 64 canvas units per world unit.
    property bool preview: false
    property real worldUnit: StageInfo.worldUnit
    // How many times larger it shows than its width says, as a piece's own scale makes it.
    property real shownScale: 1

    width: PieceArt.PictureSide(drumKitId) * worldUnit
    height: width
    source: preview ? PieceArt.PreviewUrl(drumKitId)
                    : PieceArt.PictureUrl(drumKitId, width / PieceArt.PictureSide(drumKitId) * shownScale
                                                     * StageInfo.shownPixelsPerUnit)
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
