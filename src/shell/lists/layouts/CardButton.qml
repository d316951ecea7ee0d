import QtQuick
import Pulsara.Platform

// A button on a preset card. It is drawn smaller than it is to the touch, to leave the card to the kit.
Node {
    id: button

    property alias sprite: icon.sprite
    // Of the icon, under the pointer.
    property color tone: Theme.accent
    // Draws the disc so far right of the centre, nearer to its neighbour or to the card's edge.
    property real shift: 0

    signal clicked

    // On the narrowest screen the grid is scaled down, and this is still a touch target.
    width: 144
    height: width

    Rectangle {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: button.shift
        anchors.verticalCenterOffset: 16
        width: 84
        height: width
        radius: width / 2
        color: area.containsPress ? Qt.tint(Theme.control, Theme.pressVeil) : Theme.panel

        UiIcon {
            id: icon
            anchors.centerIn: parent
            size: Theme.smallIconSize
            color: area.containsPress || area.containsMouse ? button.tone : Theme.textMuted
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
