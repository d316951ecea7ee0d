import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// The picture of any piece, with its shell and shadow. It sizes itself by `worldUnit`; give it a
// width and a height to fit it into a cell instead.
//
// Where the screen shows it larger than the small picture is sharp, the large one decodes beside the
// main thread, and the small one shows until it is ready. `drawn` tells when either is ready to draw.
Image {
    id: picture

    property string drumKitId
    // The small picture, which is sharp up to about 64 canvas units per world unit.
    property bool preview: false
    property real worldUnit: StageInfo.worldUnit
    // How many times larger it shows than its width says, as a piece's own scale makes it.
    property real shownScale: 1
    readonly property bool large: !preview && PieceArt.IsLargeAt(width / PieceArt.PictureSide(drumKitId)
                                                                 * shownScale * StageInfo.shownPixelsPerUnit)
    readonly property bool drawn: status === Image.Ready || largePicture.status === Image.Ready
    // Set once it has been drawn. An asynchronous picture then takes the small one back at once when
    // the large one is let go, so that it never goes blank.
    property bool wasDrawn: false
    // The large picture's own Image, for a layout that draws its texture itself.
    readonly property Image largeImage: largePicture
    onDrawnChanged: if (drawn) wasDrawn = true

    width: PieceArt.PictureSide(drumKitId) * worldUnit
    height: width
    source: large && largePicture.status === Image.Ready ? ""
          : preview ? PieceArt.PreviewUrl(drumKitId) : PieceArt.PictureUrl(drumKitId, false)
    fillMode: Image.PreserveAspectFit
    mipmap: true

    Image {
        id: largePicture
        anchors.fill: parent
        source: picture.large ? PieceArt.PictureUrl(picture.drumKitId, true) : ""
        asynchronous: true
        mipmap: true
    }
}
