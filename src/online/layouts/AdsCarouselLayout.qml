import QtQuick
import Pulsara.Platform
import Pulsara.Online

// The screen that holds it sets `sprites`, `uri` and `adsPosition`. The pictures fill it but for a thin
// frame, like the face of a tile, and are veiled while pressed.
AdsCarousel {
    id: carousel

    readonly property real frame: Theme.smallGap / 2

    implicitWidth: 960
    implicitHeight: 300
    image: picture

    UiButton {
        id: button
        objectName: "btAds"
        anchors.fill: parent
        radius: Theme.tileRadius
        onClicked: carousel.AdsAction()

        UiPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: carousel.frame
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.tileRadius
            color: Theme.pressVeil
            visible: button.pressed
        }
    }
}
