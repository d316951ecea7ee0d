import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// One of the sprites of PieceAssets.h, at its size in the world.
Image {
    // stick, ring, selection, marker_mute, marker_rim, marker_pedal or logo.
    property string name

    width: PieceArt.SpriteSize(name).width * StageInfo.worldUnit
    height: PieceArt.SpriteSize(name).height * StageInfo.worldUnit
    source: PieceArt.SpriteUrl(name)
    // For every user alike: they share one texture, which cannot change its mind.
    mipmap: true
}
