import QtQuick
import Pulsara.Platform

// A button with an icon, a caption or both. Further children are drawn on top of it.
Node {
    id: button

    enum Look { Plain, Accent, Danger, Flat }

    property int look: UiButton.Plain
    property alias sprite: icon.sprite
    property alias text: caption.text
    property alias radius: face.radius
    property color color: [Theme.control, Theme.accent, Theme.danger, "transparent"][look]
    property color contentColor: look === UiButton.Accent ? Theme.textOnAccent : Theme.text
    readonly property alias label: caption
    readonly property alias icon: icon
    readonly property alias pressed: area.containsPress

    signal clicked

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    opacity: enabled ? 1 : 0.4

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.controlRadius
        color: area.containsPress ? Qt.tint(button.color, Theme.pressVeil)
             : area.containsMouse ? Qt.tint(button.color, Theme.hoverVeil) : button.color
    }
    UiIcon {
        id: icon
        x: caption.text === "" ? (button.width - width) / 2 : 1.5 * Theme.gap
        y: (button.height - height) / 2
        color: button.contentColor
    }
    UiLabel {
        id: caption
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: icon.sprite === "" ? Theme.gap : icon.width + 2.5 * Theme.gap
        anchors.rightMargin: Theme.gap
        visible: text !== ""
        // Beside its icon in either direction.
        alignment: icon.sprite === "" ? Text.AlignHCenter : rightToLeft ? Text.AlignRight : Text.AlignLeft
        color: button.contentColor
        bold: button.look === UiButton.Accent || button.look === UiButton.Danger
        lines: 2
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
