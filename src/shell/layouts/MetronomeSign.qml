pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform

// A metronome, which the icon font lacks: the case and the pendulum, from five strokes.
Item {
    id: sign

    property color color: Theme.textMuted

    width: 88
    height: 88

    Repeater {
        model: [
            { x: 26, y: 44, length: 80, angle: 104 },
            { x: 62, y: 44, length: 80, angle: 76 },
            { x: 44, y: 8, length: 24, angle: 0 },
            { x: 44, y: 80, length: 60, angle: 0 },
            { x: 61, y: 40, length: 66, angle: 125 }
        ]

        Rectangle {
            required property var modelData

            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: modelData.length
            height: 7
            radius: height / 2
            rotation: modelData.angle
            antialiasing: true
            color: sign.color
        }
    }
}
