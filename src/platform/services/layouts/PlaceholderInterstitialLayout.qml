import QtQuick
import Pulsara.Platform

// Covers the screen as an interstitial would, until it is closed.
Node {
    id: interstitial

    required property string unit

    objectName: "adInterstitial"
    anchors.fill: parent
    z: 2

    Rectangle {
        anchors.fill: parent
        color: Theme.well
    }
    UiBlocker {}
    UiLabel {
        anchors.fill: parent
        text: interstitial.unit
        size: Theme.titleSize
        color: Theme.textMuted
        alignment: Text.AlignHCenter
    }
    UiButton {
        objectName: "adClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.margin
        sprite: "close"
        onClicked: interstitial.active = false
    }
}
