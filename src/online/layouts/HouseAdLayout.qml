import QtQuick
import Pulsara.Catalogue
import Pulsara.Online

// The main menu's house ad, as wide as its slot and as high as its pictures need. Its pictures and its
// link stand in for the app's own, so only the development build shows it.
AdsCarouselLayout {
    readonly property size pictureSize: PieceArt.SpriteSize("house_ad_kit")

    objectName: "houseAd"
    width: parent ? parent.width : 0
    height: (width - 2 * frame) * pictureSize.height / pictureSize.width + 2 * frame
    adsPosition: AdsCarousel.A
    uri: "https://example.com/pulsara"
    sprites: ["sprites/house_ad_kit.png", "sprites/house_ad_sharing.png", "sprites/house_ad_recording.png"]
}
