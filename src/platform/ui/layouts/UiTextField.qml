import QtQuick
import Pulsara.Platform

TextField {
    id: field

    property alias maximumLength: input.maximumLength

    implicitHeight: Theme.touchTarget
    placeholder: hint
    editor: input

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: Theme.well
        border.color: input.activeFocus ? Theme.accent : Theme.outline
        border.width: 1.5 * Theme.outlineWidth
    }
    UiLabel {
        id: hint
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        color: Theme.textMuted
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 1.5 * Theme.gap
        anchors.rightMargin: 1.5 * Theme.gap
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        // Qt's own caret is one canvas unit wide, which is less than a pixel.
        cursorDelegate: Rectangle {
            width: 2 * Theme.outlineWidth
            visible: (parent as TextInput).cursorVisible
            color: Theme.accent
        }
        onAccepted: field.accepted()
    }
    MouseArea {
        anchors.fill: input
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }
}
