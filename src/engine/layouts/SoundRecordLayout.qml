import QtQuick
import Pulsara.Platform
import Pulsara.Engine

// The capture of the sound: its button, and while it runs a frame around the screen and a timer.
SoundRecord {
    id: record

    audioRenderer: renderer
    txRecordingTime: timer
    txSaveFailed: failed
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
        width: record.isRecording ? 280 : 560
        height: button.visible ? 84 : button.y - frame.line
        radius: height / 2
        color: Theme.glass
        border.color: Theme.danger
        border.width: Theme.outlineWidth
        // After a failed save it says so until a save succeeds.
        visible: record.isRecording || record.saveFailed

        UiIcon {
            id: wave
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            sprite: record.isRecording ? "graphic_eq" : "error"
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
            visible: record.isRecording
        }
        UiLabel {
            id: failed
            objectName: "captureSaveFailed"
            anchors.fill: parent
            anchors.leftMargin: wave.x + wave.width + Theme.gap / 2
            // Clear of the rounded end and of the outline, however tall the script's letters.
            anchors.rightMargin: Theme.gap + Theme.outlineWidth
            anchors.topMargin: Theme.gap / 4
            anchors.bottomMargin: Theme.gap / 4
            size: 30
            lines: 2
            visible: !record.isRecording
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
        look: record.isRecording || record.saveFailed ? UiButton.Danger : UiButton.Plain
        sprite: record.isRecording ? "stop" : record.saveFailed ? "save" : "graphic_eq"
        contentColor: record.isRecording || record.saveFailed ? Theme.text : Theme.danger
        onClicked: record.BtRecord()
    }
}
