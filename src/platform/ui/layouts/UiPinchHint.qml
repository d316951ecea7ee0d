import QtQuick
import Pulsara.Platform

// Says without words that Ctrl and the mouse stand in for two fingers.
Row {
    spacing: Theme.smallGap / 2

    component Sign: UiIcon {
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.smallIconSize
        color: Theme.textMuted
    }

    Sign { sprite: "pinch" }
    Sign { sprite: "drag_handle"; size: Theme.noteSize }
    Rectangle {
        width: 84
        height: 56
        radius: Theme.controlRadius / 2
        color: Theme.capLight

        Rectangle {
            anchors { fill: parent; margins: Theme.outlineWidth; bottomMargin: 4 * Theme.outlineWidth }
            radius: parent.radius - Theme.outlineWidth
            color: Theme.control

            UiLabel {
                anchors.fill: parent
                text: "Ctrl"
                size: Theme.noteSize
                alignment: Text.AlignHCenter
            }
        }
    }
    Sign { sprite: "add"; size: Theme.noteSize }
    Sign { sprite: "mouse" }
}
