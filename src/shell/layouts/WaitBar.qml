import QtQuick
import Pulsara.Platform

// Says that something is under way. It moves only while it is visible.
Rectangle {
    id: track

    height: 12
    radius: height / 2
    color: Theme.well

    Rectangle {
        id: runner
        width: track.width / 4
        height: track.height
        radius: track.radius
        color: Theme.accent

        SequentialAnimation on x {
            running: track.visible
            loops: Animation.Infinite

            NumberAnimation { to: track.width - runner.width; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
