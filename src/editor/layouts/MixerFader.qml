pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform

// An upright slider. Its cap moves with a finger that takes it, and jumps to one that lands beside it.
Slider {
    id: fader

    // How far the cap's middle stays from both ends.
    readonly property real inset: cap.height / 2
    readonly property real travel: height - cap.height

    width: Theme.touchTarget

    Repeater {
        model: 11

        Rectangle {
            required property int index

            x: (fader.width - width) / 2
            y: fader.inset + fader.travel * index / 10 - height / 2
            width: index % 5 === 0 ? 88 : 56
            height: 3
            color: Theme.outline
        }
    }
    UiBar {
        anchors { fill: parent; topMargin: fader.inset; bottomMargin: fader.inset }
        anchors { leftMargin: parent.width / 2 - 8; rightMargin: parent.width / 2 - 8 }
        trackColor: Theme.stageDark
        fillAmount: fader.value
    }
    Rectangle {
        id: cap
        anchors.horizontalCenter: parent.horizontalCenter
        y: (1 - fader.value) * fader.travel
        width: 96
        height: 72
        radius: 14
        border { color: area.pressed ? Theme.accent : Theme.stageDark; width: 2 * Theme.outlineWidth }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.capLight }
            GradientStop { position: 0.3; color: Theme.control }
            GradientStop { position: 0.8; color: Theme.outline }
            GradientStop { position: 1; color: Theme.well }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - Theme.gap
            height: 8
            radius: height / 2
            color: Theme.text
        }
    }
    MouseArea {
        id: area

        // How far below the cap's top the finger holds it.
        property real grip

        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: mouse => {
            const onCap = Math.abs(mouse.y - cap.y - fader.inset) <= Theme.touchTarget / 2
            grip = onCap ? mouse.y - cap.y : fader.inset
            fader.value = 1 - (mouse.y - grip) / fader.travel
        }
        onPositionChanged: mouse => fader.value = 1 - (mouse.y - grip) / fader.travel
    }
}
