import QtQuick
import Pulsara.Platform
import Pulsara.Online

// The screen that holds it sets `sprites`, `uri` and `adsPosition`.
AdsCarousel {
    id: carousel

    implicitWidth: 960
    implicitHeight: 300
    image: picture

    UiButton {
        objectName: "btAds"
        anchors.fill: parent
        onClicked: carousel.AdsAction()

        UiPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
