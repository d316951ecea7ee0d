pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The look of a mixer knob, about this point.
Item {
    id: knob

    property alias sprite: symbol.sprite
    // From -10 to 10.
    property int step
    readonly property real degreesPerStep: 13.5

    Repeater {
        model: 21

        Item {
            id: light

            required property int index
            readonly property int step: index - 10

            rotation: step * knob.degreesPerStep

            Rectangle {
                x: -width / 2
                y: -104
                width: 7
                height: 20
                radius: width / 2
                antialiasing: true
                color: light.step >= Math.min(0, knob.step) && light.step <= Math.max(0, knob.step)
                       ? Theme.accent : Theme.outline
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 148
        height: width
        radius: width / 2
        rotation: knob.step * knob.degreesPerStep
        color: Theme.control
        border { color: Theme.outline; width: 3 * Theme.outlineWidth }

        Rectangle { x: (parent.width - width) / 2; y: 8; width: 10; height: 32; radius: 5; color: Theme.text }
    }
    TutorialSymbol { id: symbol; size: Theme.headingSize; color: Theme.textMuted }
}
