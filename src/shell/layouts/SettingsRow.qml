import QtQuick
import Pulsara.Platform

// A line of the settings: an icon, a caption and, at the right end, room for `trailing`.
UiButton {
    id: row

    property alias badge: leading.sprite
    readonly property alias caption: captionLabel
    readonly property alias trailing: trailingIcon

    width: parent.width
    height: 152

    UiIcon {
        id: leading
        x: Theme.sheetPadding
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accent
    }
    UiLabel {
        id: captionLabel
        anchors.left: leading.right
        anchors.right: trailingIcon.left
        anchors.margins: Theme.sheetMargin
        height: parent.height
        lines: 2
        alignment: rightToLeft ? Text.AlignRight : Text.AlignLeft
    }
    UiIcon {
        id: trailingIcon
        anchors.right: parent.right
        anchors.rightMargin: Theme.sheetMargin
        anchors.verticalCenter: parent.verticalCenter
        sprite: "chevron_right"
        color: Theme.textMuted
    }
}
