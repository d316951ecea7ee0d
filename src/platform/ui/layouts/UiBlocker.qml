import QtQuick

// Keeps presses and the wheel from what lies beneath, and counts as interface for the drum surface.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
