import QtQuick
import Pulsara.Platform

// An icon on a faint disc of its own colour.
Rectangle {
    id: badge

    property alias sprite: icon.sprite
    property color tone: Theme.accent

    width: 136
    height: width
    radius: width / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, Theme.washOpacity)

    UiIcon {
        id: icon
        anchors.centerIn: parent
        size: 0.56 * badge.width
        color: badge.tone
    }
}
