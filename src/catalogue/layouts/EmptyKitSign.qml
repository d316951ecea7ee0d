pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform

// The marks that a kit leaves on the floor, which stand in for one that has no pieces.
Item {
    id: sign

    readonly property real unit: width / 12

    height: 7 * unit

    Repeater {
        model: [
            { x: 0, y: 1.7, radius: 1.75 },
            { x: -3.2, y: 1.6, radius: 1.25 },
            { x: 3.35, y: 1.6, radius: 1.4 },
            { x: -1.15, y: -1.1, radius: 1.05 },
            { x: 1.15, y: -1.1, radius: 1.05 },
            { x: -4, y: -1.5, radius: 1.5, cymbal: true },
            { x: 4.1, y: -1.7, radius: 1.7, cymbal: true }
        ]

        Rectangle {
            id: mark

            required property var modelData

            x: sign.width / 2 + modelData.x * sign.unit - radius
            y: sign.height / 2 + modelData.y * sign.unit - radius
            width: 2 * radius
            height: width
            radius: modelData.radius * sign.unit
            color: "transparent"
            border { color: Theme.glassEdge; width: 2 * Theme.outlineWidth }

            // A cymbal's bell, or a drum's head.
            Rectangle {
                anchors.centerIn: parent
                width: (mark.modelData.cymbal ? 0.3 : 0.84) * mark.width
                height: width
                radius: width / 2
                color: Theme.hoverVeil
            }
        }
    }
}
