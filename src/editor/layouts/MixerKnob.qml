pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Editor

// A knob in a ring of lights, one for each step, which are lit from the top to the value.
AudioMixerKnob {
    id: knob

    property alias sprite: symbol.sprite
    // Printed at the two ends of its travel.
    property alias lowMark: low.text
    property alias highMark: high.text
    readonly property int stepsPerSide: 10
    readonly property int step: Math.round(10 * value)

    width: 216
    height: width
    maxValue: stepsPerSide / 10
    icon: pointer

    component Mark: UiLabel {
        anchors { bottom: parent.bottom; bottomMargin: -Theme.smallGap }
        width: 40
        size: Theme.captionSize
        alignment: Text.AlignHCenter
        color: Theme.textMuted
    }

    Repeater {
        model: 2 * knob.stepsPerSide + 1

        Rectangle {
            id: light

            required property int index
            readonly property int step: index - knob.stepsPerSide

            x: (knob.width - width) / 2
            width: 7
            height: 20
            radius: width / 2
            color: step >= Math.min(0, knob.step) && step <= Math.max(0, knob.step) ? Theme.accent : Theme.outline
            transform: Rotation {
                origin { x: light.width / 2; y: knob.height / 2 }
                angle: knob.maxAngle * light.step / knob.stepsPerSide
            }
        }
    }
    Mark { id: low; anchors.left: parent.left }
    Mark { id: high; anchors.right: parent.right }

    Rectangle {
        anchors { fill: parent; margins: 30 }
        radius: width / 2
        border { color: relay.pressed ? Theme.accent : Theme.stageDark; width: 2 * Theme.outlineWidth }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.capLight }
            GradientStop { position: 1; color: Theme.well }
        }

        Rectangle {
            anchors { fill: parent; margins: 16 }
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.control }
                GradientStop { position: 1; color: Theme.outline }
            }
        }
        UiIcon {
            id: symbol
            anchors.centerIn: parent
            size: Theme.headingSize
            color: Theme.textMuted
        }
        Node {
            id: pointer
            anchors.fill: parent

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 10
                height: 36
                radius: width / 2
                color: Theme.text
            }
        }
    }
    DragRelay {
        id: relay
        anchors.fill: parent
        onBeginDrag: event => knob.OnDragBegin(event)
        onDrag: event => knob.OnDrag(event)

        HoverHandler { cursorShape: Qt.SizeHorCursor }
    }
}
