import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A large button of the main menu: an icon above its caption.
UiButton {
    id: tile

    property alias badge: iconBadge.sprite
    property alias tone: iconBadge.tone
    readonly property alias caption: captionLabel

    radius: Theme.tileRadius

    IconBadge {
        id: iconBadge
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.18 * tile.height
        width: 168
    }
    UiLabel {
        id: captionLabel
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: iconBadge.y + iconBadge.height + Theme.gap / 2
        size: Theme.buttonSize
        lines: 2
        alignment: Text.AlignHCenter
    }
}
