import QtQuick
import Pulsara.Platform

// A rounded bar that fills from the left, or from the bottom when it is higher than wide.
Picture {
    id: bar

    property alias trackColor: track.color
    property alias radius: track.radius
    readonly property bool upright: height > width
    readonly property real share: Math.max(0, Math.min(1, fillAmount))

    color: Theme.accent

    Rectangle {
        id: track
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Theme.well
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: bar.upright ? bar.width : bar.width * bar.share
        height: bar.upright ? bar.height * bar.share : bar.height
        radius: track.radius
        color: bar.color
    }
}
