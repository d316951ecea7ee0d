import QtQuick
import Pulsara.Platform
import Pulsara.Engine

// The capture of the sound: its button, and while it runs a frame around the screen and a timer.
SoundRecord {
    id: record

    audioRenderer: renderer
    txRecordingTime: timer
    lines: frame

    AudioRenderer { id: renderer }

    // Four lines, since a bordered rectangle would be repainted as a whole with every hit.
    Node {
        id: frame

        readonly property real line: 8

        objectName: "captureFrame"
        anchors.fill: parent

        Rectangle { width: frame.width; height: frame.line; color: Theme.danger }
        Rectangle { width: frame.width; height: frame.line; color: Theme.danger; anchors.bottom: frame.bottom }
        Rectangle { width: frame.line; height: frame.height; color: Theme.danger }
        Rectangle { width: frame.line; height: frame.height; color: Theme.danger; anchors.right: frame.right }
    }
    Rectangle {
        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: button.visible ? Theme.gap : Theme.margin
        // Without the button it moves up, clear of the header of whatever panel is open.
        y: button.visible ? button.y + (button.height - height) / 2 : frame.line
        width: 280
        height: button.visible ? 84 : button.y - frame.line
        radius: height / 2
        color: Theme.glass
        border.color: Theme.danger
        border.width: Theme.outlineWidth
        visible: record.isRecording

        UiIcon {
            id: wave
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            sprite: "graphic_eq"
            color: Theme.danger
        }
        UiLabel {
            id: timer
            objectName: "captureTime"
            anchors.fill: parent
            anchors.leftMargin: wave.x + wave.width
            anchors.rightMargin: Theme.gap / 2
            alignment: Text.AlignHCenter
            bold: true
        }
    }
    UiButton {
        id: button
        objectName: "btCapture"
        anchors.top: parent.top
        anchors.right: parent.right
        // In line with the header of the main menu.
        anchors.margins: Theme.sheetMargin + Theme.sheetPadding
        visible: record.buttonShown
        radius: height / 2
        look: record.isRecording ? UiButton.Danger : UiButton.Plain
        sprite: record.isRecording ? "stop" : "graphic_eq"
        contentColor: record.isRecording ? Theme.text : Theme.danger
        onClicked: record.BtRecord()
    }
}
