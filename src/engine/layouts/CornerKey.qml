import QtQuick
import Pulsara.Platform

// The face of a button in the play screen's corner, drawn about its parent's origin. The drum surface
// takes the touches there, so that a drummer's finger acts when it lands.
Rectangle {
    property alias sprite: icon.sprite
    property alias iconColor: icon.color

    x: -width / 2
    y: -height / 2
    width: Theme.touchTarget
    height: 84
    radius: Theme.controlRadius
    color: pointer.containsMouse ? Qt.tint(Theme.glass, Theme.hoverVeil) : Theme.glass
    border.color: Theme.glassEdge
    border.width: Theme.outlineWidth

    UiIcon {
        id: icon
        anchors.centerIn: parent
        size: 58
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
    }
}
