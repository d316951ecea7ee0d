import QtQuick
import Pulsara.Platform

// The face of a button in the play screen's corner. The drum surface takes the touches there, so that
// a drummer's finger acts when it lands; `face` is its zone, from the component that places the key.
Rectangle {
    required property rect face
    property alias sprite: icon.sprite
    property alias iconColor: icon.color

    x: face.x
    y: face.y
    width: face.width
    height: face.height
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
