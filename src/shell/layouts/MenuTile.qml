import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A large button of the main menu: an icon above its caption.
UiButton {
    id: tile

    property alias badge: iconBadge.sprite
    readonly property alias caption: captionLabel

    radius: Theme.tileRadius

    IconBadge {
        id: iconBadge
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.15 * tile.height
        width: 176
        color: Theme.panel
    }
    UiLabel {
        id: captionLabel
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: iconBadge.y + iconBadge.height
        anchors.bottomMargin: Theme.gap / 2
        size: Theme.buttonSize
        lines: 2
        alignment: Text.AlignHCenter
    }
}
