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
        id: notice

        // Beside the button, the room between it and the header's title in the middle; without it, half
        // the screen, where its single line stays clear of the menu's corner.
        readonly property real room: button.visible ? button.x - Theme.gap - (parent.width / 2 + 200)
                                                    : parent.width / 2

        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: button.visible ? Theme.gap : Theme.margin
        // Without the button it moves up, clear of the header of whatever panel is open.
        y: button.visible ? button.y + (button.height - height) / 2 : frame.line
        width: record.saveFailed ? Math.max(560, Math.min(room, 1200)) : 280
        height: button.visible ? 84 : button.y - frame.line
        radius: height / 2
        color: Theme.glass
        border.color: Theme.danger
        border.width: Theme.outlineWidth
        // After a failed save, or once the draft refuses a capture that runs, it says so until a save
        // succeeds.
        visible: record.isRecording || record.saveFailed

        UiIcon {
            id: wave
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            sprite: record.saveFailed ? "error" : "graphic_eq"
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
            visible: !record.saveFailed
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
            visible: record.saveFailed
        }
        // As its text says: a tap saves again, and stops a capture that runs first.
        MouseArea {
            objectName: "captureNotice"
            anchors.fill: parent
            visible: record.saveFailed
            cursorShape: Qt.PointingHandCursor
            onClicked: record.BtRecord()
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
